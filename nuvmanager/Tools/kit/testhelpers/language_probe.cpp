// Runs the interface language switch in a process of its own, so that a test
// chooses its system locale (LC_ALL) and starts with no catalogue loaded.
// Each argument is an action, answered by one line on standard output:
//   current                   "current <value>"
//   change <value|current> <0|1>
//                             "changed <catalogue file or -> <language changes so far> <stored code>
//                              <Cancel in the common context>"
// NUVARA_ROOT names the folder of the preferences file.

#include "GlobalTranslator.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace {

// Counts the language changes the application object receives.
class LanguageChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange) {
            ++count;
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    LanguageChanges changes;
    app.installEventFilter(&changes);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "current") == 0) {
            std::printf("current %d\n", int(GlobalTranslator::getCurrentLanguage()));
        } else if (std::strcmp(argv[i], "change") == 0 && i + 2 < argc) {
            const NuvaraLanguages language = std::strcmp(argv[i + 1], "current") == 0
                                                 ? GlobalTranslator::getCurrentLanguage()
                                                 : NuvaraLanguages(std::atoi(argv[i + 1]));
            const bool force = std::strcmp(argv[i + 2], "1") == 0;
            i += 2;
            GlobalTranslator::changeLanguage(language, force);
            const QString file = GlobalTranslator::translator()->filePath();
            const QString stored =
                NuvManagerSettings::getStringValue(NuvManagerSettings::Language, QStringLiteral("-"));
            std::printf("changed %s %d %s %s\n", file.isEmpty() ? "-" : qPrintable(file), changes.count,
                        qPrintable(stored),
                        qPrintable(QCoreApplication::translate("CommonTranslate", "GEN_Cancel")));
        } else {
            std::fprintf(stderr, "unknown action %s\n", argv[i]);
            return 2;
        }
        std::fflush(stdout);
    }
    return 0;
}
