// A user for a desktop program that a test runs as a process of its own: a
// Qt input plugin the program loads when the test starts it with
// QT_PLUGIN_PATH naming this plugin's folder and QT_QPA_GENERIC_PLUGINS
// naming "nuvtestuser". Every 50 ms it looks at the program's visible windows
// and clicks, once each, every enabled button whose text is one of those
// NUVTEST_USER_CLICKS lists ("|" between them). Each click is appended to the
// file NUVTEST_USER_RECORD as a line "<program> <pid> <button text>", so the
// test knows what was clicked, by whom and in which order. Programs the
// program starts inherit the environment, and with it the same user.
// With NUVTEST_USER_WINDOWS naming a file, it also notes there what the user
// sees of the program's windows, a line "<program> <pid> <class> shown" once
// a window lies wholly on its screen and "<program> <pid> <class> gone" once
// a window seen so is hidden or lies wholly beyond the screen's edges (a
// window that slides out stays shown, off the screen).
// With NUVTEST_USER_SCRIPT naming a file, it also walks that file's lines in
// order, one step a look, each step waiting until it can be done; the test
// may append lines while the program runs, and so hold the user back until
// it is ready for the next step. A step is one of:
//   click <text>    clicks the visible, enabled button (push button, radio
//                   button, check box) showing the text;
//   select <text>   clicks the row of a visible item view whose cell shows
//                   the text;
//   edit <old>=><new>  replaces the text of the visible, enabled line edit
//                   showing <old> with <new>, typed, then Return;
//   see <text>      waits until a visible label shows the text;
//   exit <code>     ends the program's event loop with that code
//                   (QCoreApplication::exit) once it runs, as nothing the
//                   user does can.
// Each step done is appended to NUVTEST_USER_RECORD as "<program> <pid>
// <step>".

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

class ScriptedUser : public QObject
{
public:
    ScriptedUser() : clicks_(qEnvironmentVariable("NUVTEST_USER_CLICKS").split('|', Qt::SkipEmptyParts))
    {
        connect(&look_, &QTimer::timeout, this, &ScriptedUser::look);
        look_.start(50);
    }

private:
    void look()
    {
        noteWindows();
        if (walkScript()) {
            return;
        }
        clicked_.removeAll(nullptr);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                continue;
            }
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (!button->isVisible() || !button->isEnabled() || !clicks_.contains(button->text()) ||
                    clicked_.contains(button)) {
                    continue;
                }
                clicked_.append(button);
                note(button->text());
                // One click per look: the click may delete the windows.
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    }

    // Does the script's next step when it can; true when a step was done
    // (one step a look: it may delete the windows).
    bool walkScript()
    {
        if (script_.isEmpty()) {
            return false;
        }
        QFile file(script_);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return false;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // The last piece is a line still being written, or nothing.
        if (step_ >= lines.size() - 1) {
            return false;
        }
        const QString line = lines.at(step_);
        const QString verb = line.section(' ', 0, 0);
        const QString text = line.section(' ', 1);
        bool done = false;
        if (verb == "click") {
            done = clickButton(text);
        } else if (verb == "select") {
            done = selectRow(text);
        } else if (verb == "edit") {
            done = editField(text.section("=>", 0, 0), text.section("=>", 1));
        } else if (verb == "see") {
            done = sees(text);
        } else if (verb == "exit") {
            // Once the program's event loop runs: before, exit() is lost.
            done = QThread::currentThread()->loopLevel() > 0;
            if (done) {
                note("exit " + text);
                QCoreApplication::exit(text.toInt());
            }
        } else {
            done = true; // not a step: passed over
        }
        if (done) {
            ++step_;
        }
        return done;
    }

    template <typename Widget>
    static QList<Widget*> usable()
    {
        QList<Widget*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                continue;
            }
            for (Widget* widget : window->findChildren<Widget*>()) {
                if (widget->isVisible() && widget->isEnabled()) {
                    found.append(widget);
                }
            }
        }
        return found;
    }

    bool clickButton(const QString& text)
    {
        for (QAbstractButton* button : usable<QAbstractButton>()) {
            if (button->text() == text) {
                note("click " + text);
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                return true;
            }
        }
        return false;
    }

    bool selectRow(const QString& text)
    {
        for (QAbstractItemView* view : usable<QAbstractItemView>()) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model != nullptr && row < model->rowCount(view->rootIndex()); ++row) {
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                    const QModelIndex index = model->index(row, column, view->rootIndex());
                    if (index.data(Qt::DisplayRole).toString() != text) {
                        continue;
                    }
                    view->scrollTo(index);
                    note("select " + text);
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    return true;
                }
            }
        }
        return false;
    }

    bool editField(const QString& old, const QString& text)
    {
        for (QLineEdit* field : usable<QLineEdit>()) {
            if (field->text() == old && !field->isReadOnly()) {
                note("edit " + old + "=>" + text);
                field->setFocus(Qt::OtherFocusReason);
                field->selectAll();
                QTest::keyClicks(field, text);
                QTest::keyClick(field, Qt::Key_Return);
                return true;
            }
        }
        return false;
    }

    bool sees(const QString& text)
    {
        for (QLabel* label : usable<QLabel>()) {
            if (label->text() == text) {
                note("see " + text);
                return true;
            }
        }
        return false;
    }

    // The windows' changes between seen and not seen. Between the two (a
    // window sliding in or out) nothing is noted.
    void noteWindows()
    {
        if (windowRecord_.isEmpty()) {
            return;
        }
        seen_.removeAll(nullptr);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const QScreen* screen = window->screen();
            const QRect area = screen != nullptr ? screen->geometry() : QRect();
            const QRect frame = window->frameGeometry();
            const bool wasSeen = seen_.contains(window);
            if (!wasSeen && window->isVisible() && area.contains(frame)) {
                seen_.append(window);
                append(windowRecord_, QString("%1 shown").arg(window->metaObject()->className()));
            } else if (wasSeen && (!window->isVisible() || !area.intersects(frame))) {
                seen_.removeAll(window);
                append(windowRecord_, QString("%1 gone").arg(window->metaObject()->className()));
            }
        }
    }

    static void note(const QString& text) { append(qEnvironmentVariable("NUVTEST_USER_RECORD"), text); }

    // Appends "<program> <pid> <text>" to the file.
    static void append(const QString& path, const QString& text)
    {
        QFile record(path);
        if (record.fileName().isEmpty() || !record.open(QIODevice::Append | QIODevice::Text)) {
            return;
        }
        const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
        record.write(
            QString("%1 %2 %3\n").arg(program).arg(QCoreApplication::applicationPid()).arg(text).toUtf8());
    }

    QStringList clicks_;
    QList<QPointer<QPushButton>> clicked_;
    QString windowRecord_ = qEnvironmentVariable("NUVTEST_USER_WINDOWS");
    QString script_ = qEnvironmentVariable("NUVTEST_USER_SCRIPT");
    // The script's line to do next.
    int step_ = 0;
    // The windows seen now.
    QList<QPointer<QWidget>> seen_;
    QTimer look_;
};

class ScriptedUserPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ScriptedUser.json")

public:
    QObject* create(const QString& key, const QString& /*specification*/) override
    {
        return key.compare("nuvtestuser", Qt::CaseInsensitive) == 0 ? new ScriptedUser : nullptr;
    }
};

} // namespace

#include "ScriptedUser.moc"
