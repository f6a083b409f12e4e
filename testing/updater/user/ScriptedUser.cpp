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

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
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
