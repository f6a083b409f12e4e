// A user for a desktop program that a test runs as a process of its own: a
// Qt input plugin the program loads when the test starts it with
// QT_PLUGIN_PATH naming this plugin's folder and QT_QPA_GENERIC_PLUGINS
// naming "nuvtestuser". Every 50 ms it looks at the program's visible windows
// and clicks, once each, every enabled button whose text is one of those
// NUVTEST_USER_CLICKS lists ("|" between them). Each click is appended to the
// file NUVTEST_USER_RECORD as a line "<program> <pid> <button text>", so the
// test knows what was clicked, by whom and in which order. Programs the
// program starts inherit the environment, and with it the same user.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QPointer>
#include <QPushButton>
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

    static void note(const QString& text)
    {
        QFile record(qEnvironmentVariable("NUVTEST_USER_RECORD"));
        if (record.fileName().isEmpty() || !record.open(QIODevice::Append | QIODevice::Text)) {
            return;
        }
        const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
        record.write(
            QString("%1 %2 %3\n").arg(program).arg(QCoreApplication::applicationPid()).arg(text).toUtf8());
    }

    QStringList clicks_;
    QList<QPointer<QPushButton>> clicked_;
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
