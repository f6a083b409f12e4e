#include "ManagerEntry.h"

#include "MainWidget.h"
#include "NetworkWidget.h"

#include "DeviceConfig.h"
#include "DevicesManager.h"

#include <nuvara/c/nuvara.h>
#include <nuvara/com/Brand.h>
#include <nuvara/com/NuvService.h>
#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/ChildProgram.h>
#include <nuvcommon/FontManager.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLogger.h>
#include <nuvcommon/RunGuard.h>
#include <nuvcore/Log.h>
#include <nuvmanager/AutoDump.h>
#include <nuvmanager/NuvaraUserTools.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cstdio>
#include <iostream>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace ManagerEntry {

namespace {

using Settings = NuvManagerSettings;

constexpr const char* kLogPattern = "%y/%m/%d|%H:%M:%S:%i>%[logger]> %t";
constexpr const char* kStyleSheetFile = "appStyle.qss";
constexpr const char* kStyleSheetResource = ":/styles/appStyle.qss";

void log(Poco::Message::Priority priority, const std::string& text)
{
    nuvcore::LogMessage(kLogger, priority, __FILE__, __LINE__).log() << text;
}

void debug(const std::string& text)
{
    log(Poco::Message::PRIO_DEBUG, text);
}

bool contains(const std::vector<gid_t>& groups, gid_t group)
{
    for (const gid_t member : groups) {
        if (member == group) {
            return true;
        }
    }
    return false;
}

// The groups of the user's entry in the group database.
std::vector<gid_t> userGroups()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    std::vector<gid_t> groups(32);
    for (int attempt = 0; attempt < 8; ++attempt) {
        int count = static_cast<int>(groups.size());
        if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0) {
            groups.resize(static_cast<std::size_t>(count));
            return groups;
        }
        groups.resize(static_cast<std::size_t>(count) > groups.size() ? static_cast<std::size_t>(count)
                                                                      : groups.size() * 2);
    }
    return {};
}

// The groups this process runs in.
std::vector<gid_t> processGroups()
{
    std::vector<gid_t> groups{getgid(), getegid()};
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> supplementary(static_cast<std::size_t>(count));
        const int read = getgroups(count, supplementary.data());
        if (read > 0) {
            groups.insert(groups.end(), supplementary.begin(), supplementary.begin() + read);
        }
    }
    return groups;
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// The event loop and tear-down of either window.
template <typename Window>
int runWindow(QApplication& app, Window* window, DevicesManager* deviceManager)
{
    const int code = app.exec();
    delete window;
    // The manager deletes itself later, once its threads are joined.
    deviceManager->shutdownManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code != 0 ? 1 : 0;
}

} // namespace

bool isInGroup(const char* name)
{
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (getgrnam_r(name, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return false;
    }
    const gid_t suite = found->gr_gid;
    return contains(processGroups(), suite) || contains(userGroups(), suite);
}

QString permissionsProgramPath()
{
    return QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVUPDATE_BIN)) +
           QLatin1Char('/') + QLatin1String(kPermissionsProgram);
}

std::optional<int> startupCheckExitCode()
{
    if (isInGroup(kSuiteGroup)) {
        return std::nullopt;
    }
    const ChildProgram::Result result =
        ChildProgram::run(permissionsProgramPath(), {}, QProcessEnvironment::systemEnvironment());
    // A program that cannot start, is ended by a signal or does not end in
    // time refuses the start.
    if (!result.ended || result.exitCode < 0) {
        return 1;
    }
    return result.exitCode;
}

void _startupChecks()
{
    if (const std::optional<int> code = startupCheckExitCode()) {
        std::exit(*code);
    }
}

void _configureLogs(bool networkMode)
{
    nuvcore::Log& root = nuvcore::Log::get("");
    if (!Settings::getBoolValue(Settings::LogEnabled)) {
        root.setEnabled(false);
        return;
    }
    int level = Settings::getIntValue(Settings::LogLevel);
    if (level < Poco::Message::PRIO_FATAL || level > Poco::Message::PRIO_TRACE) {
        level = Settings::getDefault(Settings::LogLevel).toInt();
    }
    const QString path = QDir::toNativeSeparators(QString::fromStdString(
        PathManager::getPathOfEntity(networkMode ? PathManager::NETWIZ_LOG : PathManager::NUVMANAGER_LOG)));
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::ReadWrite)) {
            file.close();
        }
    }
    root.setEnabled(true);
    root.setPattern(kLogPattern);
    root.setLevel(static_cast<Poco::Message::Priority>(level));
    root.setFilePath(path.toUtf8().toStdString());
    root.setFileOutputEnabled(true);
    root.setConsoleOutputEnabled(true);
    nuvcore::Log::get("LibNuvara").setEnabled(true);
    log(Poco::Message::PRIO_INFORMATION, "Starting nuvmanager software.");
}

bool _configureScanner()
{
    const QByteArray path = (QCoreApplication::applicationDirPath() + QStringLiteral("/pldef.dll")).toUtf8();
    return nuvara_scan_set_library_path(path.constData()) >= 0;
}

QString _getAppStyleSheet()
{
    if (QFileInfo::exists(QLatin1String(kStyleSheetFile))) {
        return readText(QLatin1String(kStyleSheetFile));
    }
    return readText(QLatin1String(kStyleSheetResource));
}

void showAllPathDebug()
{
    struct Row
    {
        const char* label;
        PathManager::Entity entity;
    };
    const Row rows[] = {
        {"NUVMANAGER_BIN", PathManager::NUVMANAGER_BIN},
        {"NUVMANAGER_LOG", PathManager::NUVMANAGER_LOG},
        {"NUVMANAGER_SETTING", PathManager::NUVMANAGER_SETTING},
        {"NUVNOTIFIER_LOG", PathManager::NUVNOTIFIER_LOG},
        {"NUVSERVICE_LOG", PathManager::NUVSERVICE_LOG},
        {"NUVSERVICE_PROPERTIES", PathManager::NUVSERVICE_PROPERTIES},
        {"NETWIZ_LOG", PathManager::NETWIZ_LOG},
        {"UNIX_INSTALLATION_TYPE_FILE", PathManager::UNIX_INSTALLATION_TYPE_FILE},
        {"MAC_PACKAGE_FILE", PathManager::MAC_PACKAGE_FILE},
    };
    for (const Row& row : rows) {
        log(Poco::Message::PRIO_INFORMATION,
            std::string("Path debug : ") + row.label + " = " + PathManager::getPathOfEntity(row.entity));
    }
}

int run(int argc, char** argv)
{
    ProgramLogger::setName(kLogger);
    _startupChecks();
    enableAutoDump();
    std::cout << "Starting Nuvmanager... " << std::endl;

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(BrandIdentity::kName);
    QCoreApplication::setApplicationName(BrandIdentity::kSuiteName);
    nuvara::NuvService::getSharedInstance()->initFromBrand(nuvara::Brand(nuvara::Brand::KVDSP));

    QCommandLineParser parser;
    declareOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        // Nothing is written to the preferences before the whole line is read.
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText()));
        return 1;
    }
    const Mode mode = applyOptions(parser);

    RunGuard guard(QLatin1String(mode.network ? kNetworkGuardKey : kMainGuardKey));
    if (!guard.tryToRun()) {
        // The running manager finds the requests in the preferences.
        return 0;
    }

    FontManager::setupApplicationFonts(kLogger);
    app.setStyleSheet(_getAppStyleSheet());
    QApplication::setStyle(QStringLiteral("Windows"));
    _configureLogs(mode.network);
    debug("Logs configured.");
    showAllPathDebug();
    debug(std::string("Scanner") + (_configureScanner() ? " " : " NOT ") + "configured.");

    if (!mode.network) {
        DeviceConfig::initRibbonConfig();
        auto* deviceManager = new DevicesManager(DeviceComStrategy::NuvManager);
        debug("After new DevicesManager creation");
        auto* window = new MainWidget;
        debug("After new MainWidget creation");
        window->setDeviceManager(deviceManager);
        if (BrandIdentity::kHasTuto) {
            debug("Before TUTO creation");
            window->instanciateTutorial();
        }
        window->show();
        deviceManager->launchDevicesDetection();
        debug("Before qApp exec");
        return runWindow(app, window, deviceManager);
    }
    if (!NuvaraUserTools::isAdminUser()) {
        NuvaraUserTools::launchNetworkWizard(mode.openManagerOnExit);
        return 1;
    }
    auto* deviceManager = new DevicesManager(DeviceComStrategy::NuvManager);
    debug("After new DevicesManager");
    auto* window = new NetworkWidget;
    debug("After new NetworkWidget");
    window->setDeviceManager(deviceManager, mode.openManagerOnExit);
    window->show();
    deviceManager->launchDevicesDetection();
    debug("Before exec");
    return runWindow(app, window, deviceManager);
}

} // namespace ManagerEntry
