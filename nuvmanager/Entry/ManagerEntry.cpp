/*
 * Carries a start from the raw command line to the process's exit code. run() first reads the
 * network mode from argv, to pick the log file for an early end, checks the group, then builds
 * QApplication and parses the line again for the mode that counts. Requests reach the preferences
 * before the single-instance guard is tried, and the normal logs are configured only once it is
 * held. Abnormal ends are told through _reportEnd, which works before those logs exist. A mutex
 * guards the replaceable wait for the permissions program.
 */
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
#include <nuvcommon/ProcessGroups.h>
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
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

#include <grp.h>
#include <unistd.h>

namespace ManagerEntry {

namespace {

using Settings = NuvManagerSettings;

constexpr const char* kLogPattern = "%y/%m/%d|%H:%M:%S:%i>%[logger]> %t";
// The logger of the line of an early end: a root of its own, so that the
// line reaches the log file before the logs are configured (and without
// their console output); its lines read as the manager's.
constexpr const char* kEndLogger = "/NuvManager end";
constexpr const char* kEndLogPattern = "%y/%m/%d|%H:%M:%S:%i>NuvManager> %t";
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

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

std::mutex waitMutex;
ChildProgram::Wait installedWait;

bool awaitEnd(QProcess& process, int milliseconds)
{
    ChildProgram::Wait wait;
    {
        // The wait is copied under the lock and called after it is released: it may take many
        // seconds, and holding the mutex meanwhile would block installPermissionsWait(), or
        // deadlock a wait that calls it.
        std::lock_guard<std::mutex> lock(waitMutex);
        wait = installedWait;
    }
    return wait ? wait(process, milliseconds) : process.waitForFinished(milliseconds);
}

// The mode of this run, for a line of Qt's own fatal end.
bool endInNetworkMode = false;
QtMessageHandler previousMessageHandler = nullptr;

// Qt ends the process after a fatal message (the window system cannot be
// reached, no platform plugin can start): the first line of the message
// says why.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The report comes before the chained handler, as control may not come back from a fatal
    // message. section() keeps the text up to the first newline: "no display", newline, "Aborted"
    // is reported as "no display".
    if (type == QtFatalMsg) {
        _reportEnd("Qt ended the program: " + message.section(QLatin1Char('\n'), 0, 0).toStdString(),
                   endInNetworkMode);
    }
    if (previousMessageHandler != nullptr) {
        previousMessageHandler(type, context, message);
    }
}

// Whether the command line asks for the network-installation mode, read
// before the application exists (for the log file of an early end), also
// from a line the parser refuses for another option.
bool networkModeAsked(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    declareOptions(parser);
    // parse() reports a bad line by returning false, where process() would print and exit. The
    // result is dropped because run() parses again and reports the error itself.
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("n"));
}

// The event loop and tear-down of either window.
template <typename Window>
int runWindow(QApplication& app, Window* window, DevicesManager* deviceManager)
{
    const int code = app.exec();
    // The window goes first because it was given the device manager's pointer and must not outlive
    // it.
    delete window;
    // The manager deletes itself later, once its threads are joined.
    deviceManager->shutdownManager();
    // exec() has returned, so no loop is left to deliver deferred deletions; without this call the
    // one posted for the device manager would not run here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace

bool isInGroup(const char* name)
{
    // getgrnam_r puts the entry's strings and member list in this buffer, so it must outlive the
    // use of found. An unknown name returns 0 with found null, hence both tests.
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (getgrnam_r(name, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return false;
    }
    return hasGroup(processGroups(), found->gr_gid);
}

bool mayUseTheSuite()
{
    // Root reaches the service's sockets without the group: it may always
    // go on.
    return geteuid() == 0 || isInGroup(kSuiteGroup);
}

QString permissionsProgramPath()
{
    return QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVUPDATE_BIN)) +
           QLatin1Char('/') + QLatin1String(kPermissionsProgram);
}

PermissionsRun runPermissionsProgram()
{
    // Starts with exit code 1, so each failure return below only has to fill in the outcome.
    PermissionsRun run;
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(permissionsProgramPath(), {}, QIODevice::ReadOnly);
    if (!process.waitForStarted(kPermissionsWaitMs)) {
        run.outcome = "could not be started (" + process.errorString().toStdString() + ")";
        return run;
    }
    // A program that does not end in time refuses the start; a dialog it
    // shows lives in a process of its own, which this does not end.
    if (!awaitEnd(process, kPermissionsWaitMs) || process.state() != QProcess::NotRunning) {
        // The state test also catches an installed wait that returns true while the program still
        // runs. After the kill, the second wait lets QProcess collect the process before it is
        // destroyed.
        process.kill();
        process.waitForFinished(kPermissionsWaitMs);
        run.outcome = "did not end within " + std::to_string(kPermissionsWaitMs) + " ms";
        return run;
    }
    // exitCode() is only meaningful after a normal exit, so a signal leaves the preset 1 in place.
    if (process.exitStatus() != QProcess::NormalExit) {
        run.outcome = "was ended by a signal";
        return run;
    }
    run.exitCode = process.exitCode();
    run.outcome = "answered " + std::to_string(run.exitCode);
    return run;
}

ChildProgram::Wait installPermissionsWait(ChildProgram::Wait wait)
{
    std::lock_guard<std::mutex> lock(waitMutex);
    return std::exchange(installedWait, std::move(wait));
}

std::optional<int> startupCheckExitCode(std::string* why)
{
    if (mayUseTheSuite()) {
        return std::nullopt;
    }
    const PermissionsRun run = runPermissionsProgram();
    if (why != nullptr) {
        *why = std::string("not started: this session is not in the group ") + kSuiteGroup +
               ", and the permissions program " + permissionsProgramPath().toStdString() + " " + run.outcome;
    }
    return run.exitCode;
}

void _startupChecks(bool networkMode)
{
    std::string why;
    // The test is whether a code exists, not whether it is zero: when the permissions program
    // answers 0, the manager still ends, with code 0.
    if (const std::optional<int> code = startupCheckExitCode(&why)) {
        _reportEnd(why, networkMode);
        std::exit(*code);
    }
}

void _reportEnd(const std::string& why, bool networkMode)
{
    nuvcore::Log& end = nuvcore::Log::get(kEndLogger);
    const bool toLog = Settings::getBoolValue(Settings::LogEnabled);
    if (toLog) {
        end.setEnabled(true);
        end.setPattern(kEndLogPattern);
        end.setLevel(Poco::Message::PRIO_ERROR);
        end.setConsoleOutputEnabled(false);
        end.setFilePath(PathManager::getPathOfEntity(networkMode ? PathManager::NETWIZ_LOG
                                                                 : PathManager::NUVMANAGER_LOG));
        end.setFileOutputEnabled(true);
    }
    // NUVARA_LOG_CONSOLE may have the logger write standard error itself.
    if (!toLog || !end.isConsoleOutputEnabled()) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, why.c_str());
        std::fflush(stderr);
    }
    if (toLog) {
        end.log(Poco::Message::PRIO_ERROR, __FILE__, __LINE__, why);
        // File output is on just for this one line; a later report sets the logger up again from
        // the start.
        end.setFileOutputEnabled(false);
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
    // Poco counts from 1 (fatal) to 8 (trace): a stored 7 stays, while 0 or 9 falls back to the
    // default. The cast to Priority below relies on this range.
    if (level < Poco::Message::PRIO_FATAL || level > Poco::Message::PRIO_TRACE) {
        level = Settings::getDefault(Settings::LogLevel).toInt();
    }
    const QString path = QDir::toNativeSeparators(QString::fromStdString(
        PathManager::getPathOfEntity(networkMode ? PathManager::NETWIZ_LOG : PathManager::NUVMANAGER_LOG)));
    // Makes the folder and an empty file when there is none, since opening with ReadWrite creates
    // it. A failure here is passed over and does not stop the start.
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
    // The device library's logger has a switch of its own, set here besides the root's; with
    // logging off, the early return above leaves it untouched.
    nuvcore::Log::get("LibNuvara").setEnabled(true);
    log(Poco::Message::PRIO_INFORMATION, "Starting nuvmanager software.");
}

bool _configureScanner()
{
    // applicationDirPath() needs the application object, so this runs after QApplication is built.
    // A program in /opt/app/bin gives /opt/app/bin/pldef.dll; the named array keeps the bytes
    // alive for the call.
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
    const bool networkMode = networkModeAsked(argc, argv);
    endInNetworkMode = networkMode;
    // Installed ahead of QApplication, whose constructor can raise the fatal message about a
    // window system it cannot reach. The mode is stored first because onQtMessage reads it.
    previousMessageHandler = qInstallMessageHandler(onQtMessage);
    _startupChecks(networkMode);
    enableAutoDump();
    std::cout << "Starting Nuvmanager... " << std::endl;

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(BrandIdentity::kName);
    QCoreApplication::setApplicationName(BrandIdentity::kSuiteName);
    nuvara::NuvService::getSharedInstance()->initFromBrand(nuvara::Brand(nuvara::Brand::KVDSP));

    QCommandLineParser parser;
    declareOptions(parser);
    // QApplication has by now taken out the options Qt handles itself, such as -platform, so they
    // are not judged here.
    if (!parser.parse(QCoreApplication::arguments())) {
        // Nothing is written to the preferences before the whole line is read.
        _reportEnd("the command line is refused: " + parser.errorText().toStdString(), networkMode);
        return 1;
    }
    // This must stay before the guard: when another manager is already running, the requests
    // written here are what it picks up, and this process then ends.
    const Mode mode = applyOptions(parser);

    // A local of run(), so the instance is held through the event loop and tear-down. The two keys
    // let a manager and a network window run side by side.
    RunGuard guard(QLatin1String(mode.network ? kNetworkGuardKey : kMainGuardKey));
    if (!guard.tryToRun()) {
        // tryToRun() fails in two ways: an empty error means the key is taken, a quiet end with 0;
        // a text means the guard could not be made, an error with 1.
        if (guard.errorString().isEmpty()) {
            // Another manager holds it, of whichever user: it finds the
            // requests in the preferences.
            return 0;
        }
        _reportEnd(std::string("not started: the single-instance guard \"") +
                       (mode.network ? kNetworkGuardKey : kMainGuardKey) +
                       "\" cannot be made: " + guard.errorString().toStdString(),
                   mode.network);
        return 1;
    }

    FontManager::setupApplicationFonts(kLogger);
    app.setStyleSheet(_getAppStyleSheet());
    QApplication::setStyle(QStringLiteral("Windows"));
    _configureLogs(mode.network);
    debug("Logs configured.");
    showAllPathDebug();
    debug(std::string("Scanner") + (_configureScanner() ? " " : " NOT ") + "configured.");

    int code = 0;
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
        // Detection starts last, once the window has its device manager and is shown.
        deviceManager->launchDevicesDetection();
        debug("Before qApp exec");
        code = runWindow(app, window, deviceManager);
    } else {
        // Tested before any device manager or window exists, so neither needs tearing down. The
        // wizard launch is handed openManagerOnExit, and this process ends with 1 whatever comes
        // of it.
        if (!NuvaraUserTools::isAdminUser()) {
            NuvaraUserTools::launchNetworkWizard(mode.openManagerOnExit);
            _reportEnd("not started: the network installation needs administrator rights", mode.network);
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
        code = runWindow(app, window, deviceManager);
    }
    // Any non-zero code becomes 1, and the true one is kept in the report: a loop ended with 3
    // reports 3 and exits with 1.
    if (code != 0) {
        _reportEnd("the event loop ended with code " + std::to_string(code), mode.network);
        return 1;
    }
    return 0;
}

} // namespace ManagerEntry
