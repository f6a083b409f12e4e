#include "UpdaterProgram.h"

#include "KVDInstaller.h"
#include "UpdaterLog.h"
#include "UpdaterStyle.h"
#include <nuvcommon/FontManager.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLogger.h>

#include <QApplication>
#include <QTranslator>

namespace {

constexpr const char* kEnglishCatalogue = ":/Translations/updater_en.qm";

} // namespace

void init_log()
{
    const bool enabled = NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled);
    nuvcore::Log& root = nuvcore::Log::get("");
    root.setPattern("%y/%m/%d|%H:%M:%S:%i>%[logger]> %t");
    root.setLevel(Poco::Message::PRIO_DEBUG);
    root.setFilePath(PathManager::getPathOfEntity(PathManager::NUVUPDATE_LOG));
    root.setEnabled(enabled);
    root.setFileOutputEnabled(enabled);
    root.setConsoleOutputEnabled(enabled);
}

int runUpdater(const QStringList& arguments, const UpdaterPlatform& platform)
{
    ProgramLogger::setName(kUpdaterLogger);
    FontManager::setupApplicationFonts(kUpdaterLogger);
    applyUpdaterStyle();
    init_log();
    updaterLog(Poco::Message::PRIO_INFORMATION) << "Nuvupdate started !";

    const QList<QString> updateResults = arguments.mid(2);
    auto* installer = new KVDInstaller(arguments.value(0), arguments.value(1), updateResults, platform);
    // Under the language's translator: the English words of the keys
    // ("GEN_Exit"), for a language the program does not carry.
    QTranslator english;
    if (english.load(kEnglishCatalogue)) {
        QCoreApplication::installTranslator(&english);
    }
    auto* translator = new QTranslator;
    installer->init(translator);
    const int code = QApplication::exec();
    delete installer;
    delete translator;
    QCoreApplication::removeTranslator(&english);
    return code;
}

int updaterMain(int argc, char** argv, const UpdaterPlatform& platform)
{
    QApplication app(argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromUtf8(argv[i]));
    }
    return runUpdater(arguments, platform);
}
