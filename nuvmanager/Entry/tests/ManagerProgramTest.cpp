// The program nuvmanager as child processes: its command line, its exit
// codes, its start-up log, its second instances, and the one line each end
// that is not a normal one writes.

#include "ManagerProgram.h"

#include <nuvcommon/RunGuard.h>

#include <nuvtest/Poll.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;
using managertest::Keys;
using managertest::ManagerProgram;
using managertest::Outcome;

// While a manager runs (here the test holds its guard), each start writes
// its requests and ends with 0. -p, -l and -w each take the next positional
// argument; a request whose value is missing or empty is not written.
TEST_F(ManagerProgram, CommandLineToKeys)
{
    RunGuard running(ManagerEntry::kMainGuardKey);
    ASSERT_TRUE(running.tryToRun());
    struct Case
    {
        std::vector<std::string> args;
        Keys written;
    };
    const Case cases[] = {
        {{}, {}},
        {{"-s"}, {{"ShowWindow", "true"}}},
        {{"-s", "-p", "Printer A"}, {{"ShowWindow", "true"}, {"ShowPrinter", "Printer A"}}},
        {{"-p", "Printer A"}, {}},
        {{"-p", "Printer A", "-w", "printerFirmware"}, {{"UpdateFirmware", "Printer A;printerFirmware"}}},
        {{"-w", "lcdFirmware", "-p", "P"}, {{"UpdateFirmware", "lcdFirmware;P"}}},
        {{"-p", "-w", "Printer A"}, {}},
        {{"-l", "fr"}, {{"Language", "fr"}}},
        {{"-s", "-p", "P", "-l", "fr"}, {{"ShowWindow", "true"}, {"ShowPrinter", "P"}, {"Language", "fr"}}},
        {{"-s", "-p", "P", "-l"}, {{"ShowWindow", "true"}, {"ShowPrinter", "P"}}},
        {{"-s", "-l", "de"}, {{"ShowWindow", "true"}, {"Language", "de"}}},
        {{"-s", "-p", ""}, {{"ShowWindow", "true"}}},
        {{"-l", ""}, {}},
        {{"-t"}, {{"Tutorial/startTuto", "true"}}},
        {{"-c"}, {{"ColorPresets/StartTutoCmdLine", "true"}}},
        {{"-stc"},
         {{"ShowWindow", "true"}, {"Tutorial/startTuto", "true"}, {"ColorPresets/StartTutoCmdLine", "true"}}},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) {
            line += " '" + arg + "'";
        }
        fs::remove(settingsPath());
        const Outcome result = run(c.args);
        EXPECT_EQ(result.exitCode, 0) << line << "\n" << result.err;
        EXPECT_EQ(result.out, "Starting Nuvmanager... \n") << line;
        EXPECT_EQ(keys(), c.written) << line;
    }
}

// A command-line error ends the process with 1 before anything is written.
TEST_F(ManagerProgram, UnknownOptionExitsOneFileUntouched)
{
    const std::string kept = "[General]\nLanguage=de\n";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-s", "-x", "P"}, {"-s", "-p", "P", "--help"}, {"-h"}, {"-l", "fr", "-v"}}) {
        writeSettings(kept);
        const Outcome result = run(args);
        EXPECT_EQ(result.exitCode, 1) << args.back();
        EXPECT_NE(result.err.find("Unknown option"), std::string::npos) << result.err;
        EXPECT_EQ(settingsText(), kept) << args.back();
    }
}

// The first manager logs its start-up; a second start with -s -p ends with
// 0 and leaves its requests for the first; the network-installation mode
// has a guard of its own.
TEST_F(ManagerProgram, StartUpLogAndSecondInstances)
{
    writeSettings("[General]\nlogEnabled=true\nlogLevel=7\n");
    QProcess* first = start({});
    const std::string log = logFile("nuvmanager.log");
    ASSERT_TRUE(waitForLine(first, log, "Before qApp exec")) << standardError(first);
    const std::string bin = root_.real("/opt/nuvara/bin");
    const std::string userFolder = dataFolder() + "/Nuvara Velora Suite 2";
    const std::vector<std::string> expected{
        "Starting nuvmanager software.",
        "Logs configured.",
        "Path debug : NUVMANAGER_BIN = " + bin + "/nuvmanager",
        "Path debug : NUVMANAGER_LOG = " + userFolder + "/nuvmanager.log",
        "Path debug : NUVMANAGER_SETTING = " + settingsPath(),
        "Path debug : NUVNOTIFIER_LOG = " + userFolder + "/nuvnotify.log",
        "Path debug : NUVSERVICE_LOG = " + root_.real("/opt/nuvara/var/log/nuvservice.log"),
        "Path debug : NUVSERVICE_PROPERTIES = " + root_.real("/opt/nuvara/etc/nuvservice.properties"),
        "Path debug : NETWIZ_LOG = " + userFolder + "/nuvmanager_netwiz.log",
        "Path debug : UNIX_INSTALLATION_TYPE_FILE = " + root_.real("/opt/nuvara/etc/super.info"),
        "Path debug : MAC_PACKAGE_FILE = " + bin + "/nuvmanager",
        "Scanner NOT configured.",
        "After new DevicesManager creation",
        "After new MainWidget creation",
        "Before TUTO creation",
        "Before qApp exec",
    };
    const std::vector<std::string> lines = managerLines(log);
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())),
              expected);

    const Outcome second = run({"-s", "-p", "Printer B"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    // The first manager reads the preferences every second and takes the
    // window request at once, maybe before this look; the printer request
    // stays, since it knows no "Printer B".
    Keys left = keys();
    left.erase("ShowWindow");
    EXPECT_EQ(left, Keys({{"logEnabled", "true"}, {"logLevel", "7"}, {"ShowPrinter", "Printer B"}}));
    EXPECT_EQ(first->state(), QProcess::Running);

    // -n beside the normal manager opens the network-only window.
    QProcess* network = start({"-n", "-o"});
    ASSERT_TRUE(waitForLine(network, logFile("nuvmanager_netwiz.log"), "Before exec"))
        << standardError(network);
    // The start-up lines, in order; the wizard's and its pages' own lines
    // (the pages built, the first one made current) come between them.
    std::vector<std::string> networkLines = managerLines(logFile("nuvmanager_netwiz.log"));
    std::erase_if(networkLines, [](const std::string& line) { return line.rfind("[NULL][", 0) == 0; });
    ASSERT_GE(networkLines.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(networkLines.end() - 3, networkLines.end()),
        std::vector<std::string>({"After new DevicesManager", "After new NetworkWidget", "Before exec"}));
    const Outcome secondNetwork = run({"-n"});
    EXPECT_EQ(secondNetwork.exitCode, 0) << secondNetwork.err;
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(network->state(), QProcess::Running);
}

// Two members of the suite's group share the guard: while one's manager
// runs, the other's start leaves its request for it and ends with 0; once
// the first is ended by a signal (as the updater ends it: SIGTERM, or
// SIGKILL), which runs no destructor, the other's manager starts.
TEST_F(ManagerProgram, AnotherMemberStartsOnceTheManagerIsEnded)
{
    if (geteuid() != 0 || !hasSuiteGroup_ || nobodyUid_ == 0) {
        GTEST_SKIP() << "needs root and the group " << ManagerEntry::kSuiteGroup
                     << ", to run the manager as two of its members";
    }
    openToMembers();
    const uid_t firstMember = nobodyUid_;
    // A user number with no account, as the second member.
    const uid_t secondMember = nobodyUid_ - 1;
    struct Case
    {
        const char* name;
        void (QProcess::*end)();
    };
    const Case cases[] = {{"SIGTERM", &QProcess::terminate}, {"SIGKILL", &QProcess::kill}};
    RunGuard probe(ManagerEntry::kMainGuardKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("");
        QProcess* first = start({}, true, NUVMANAGER_PROGRAM, firstMember);
        ASSERT_TRUE(nuvtest::pollUntil(
            [&] { return probe.isAnotherRunning() || first->state() == QProcess::NotRunning; },
            std::chrono::seconds(60)));
        ASSERT_TRUE(probe.isAnotherRunning()) << standardError(first);

        // A request that waits in the file for its printer to appear.
        const Outcome second = run({"-p", "Printer B", "-w", "printerFirmware"}, true, secondMember);
        EXPECT_EQ(second.exitCode, 0) << second.err;
        EXPECT_EQ(keys(), Keys({{"UpdateFirmware", "Printer B;printerFirmware"}}));
        EXPECT_EQ(first->state(), QProcess::Running);

        (first->*c.end)();
        ASSERT_TRUE(first->waitForFinished(30000));
        EXPECT_FALSE(probe.isAnotherRunning());
        QProcess* next = start({}, true, NUVMANAGER_PROGRAM, secondMember);
        EXPECT_TRUE(nuvtest::pollUntil(
            [&] { return probe.isAnotherRunning() || next->state() == QProcess::NotRunning; },
            std::chrono::seconds(60)));
        EXPECT_TRUE(probe.isAnotherRunning()) << standardError(next);
        EXPECT_EQ(next->state(), QProcess::Running) << standardError(next);
        next->kill();
        next->waitForFinished(30000);
    }
}

// Outside the suite's group the permissions program runs, without
// arguments, and the process ends with its exit code (1 when there is none
// or it dies); nothing of the command line is written.
TEST_F(ManagerProgram, PermissionsProgramOutsideTheGroup)
{
    if (!canRunOutsideTheGroup()) {
        GTEST_SKIP() << "this user belongs to " << ManagerEntry::kSuiteGroup;
    }
    const std::string marker = root_.base() + "/permissions-ran";
    struct Case
    {
        const char* exit; // nullptr: no program installed
        int exitCode;
    };
    const Case cases[] = {{"exit 3", 3}, {"exit 0", 0}, {nullptr, 1}, {"kill -9 $$", 1}};
    for (const Case& c : cases) {
        fs::remove(root_.real("/opt/nuvara/bin/permissions_check"));
        fs::remove(marker);
        if (c.exit != nullptr) {
            installPermissionsProgram("echo \"$#\" > '" + marker + "'\n" + c.exit);
        }
        writeSettings("");
        const Outcome result = run({"-s", "-p", "P"}, false);
        EXPECT_EQ(result.exitCode, c.exitCode) << (c.exit ? c.exit : "none");
        EXPECT_EQ(result.out, "") << (c.exit ? c.exit : "none");
        EXPECT_EQ(settingsText(), "") << (c.exit ? c.exit : "none");
        if (c.exit != nullptr) {
            EXPECT_EQ(nuvtest::readFile(marker), "0\n");
        }
    }

    // In the group the program is not asked.
    installPermissionsProgram("echo ran > '" + marker + "'\nexit 3");
    fs::remove(marker);
    RunGuard running(ManagerEntry::kMainGuardKey);
    ASSERT_TRUE(running.tryToRun());
    EXPECT_EQ(run({"-s"}).exitCode, 0);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_EQ(keys(), Keys({{"ShowWindow", "true"}}));
}

// The log switch and file of either mode, with a data folder whose name is
// not Latin-1: the path reaches the logger as UTF-8.
TEST_F(ManagerProgram, LogFileFollowsTheSwitch)
{
    env_.insert("XDG_DATA_HOME", QString::fromUtf8((root_.base() + "/données-日本").c_str()));
    const std::string folder = root_.base() + "/données-日本/Nuvara Velora Suite 2";
    struct Case
    {
        bool enabled;
        bool network;
        const char* file;
    };
    const Case cases[] = {
        {false, false, "nuvmanager.log"},
        {false, true, "nuvmanager_netwiz.log"},
        {true, false, "nuvmanager.log"},
        {true, true, "nuvmanager_netwiz.log"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root_.base() + "/données-日本");
        writeSettings(std::string("[General]\nlogEnabled=") + (c.enabled ? "true" : "false") +
                      "\nlogLevel=7\n");
        QProcess probe;
        probe.setProcessEnvironment(env_);
        probe.start(NUVMANAGER_LOG_PROBE, c.network ? QStringList{"network"} : QStringList{});
        ASSERT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitCode(), 0);
        if (!c.enabled) {
            EXPECT_FALSE(fs::exists(root_.base() + "/données-日本")) << c.file;
            EXPECT_EQ(probe.readAllStandardOutput().toStdString(), "") << c.file;
            continue;
        }
        const std::string path = folder + "/" + c.file;
        ASSERT_TRUE(fs::exists(path)) << path;
        EXPECT_EQ(managerLines(path),
                  std::vector<std::string>({"Starting nuvmanager software.", "probe line"}));
        EXPECT_NE(nuvtest::readFile(path).find(">LibNuvara> library line"), std::string::npos);
    }
}

namespace {

// How often `text` holds `part`.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

} // namespace

// Every end that is not a normal one writes one line that says why:
// "nuvmanager: " and the reason on standard error, and the reason to the
// log file of the mode when "logEnabled" is true, also before the logs are
// configured; with logging off no log file is made.
TEST_F(ManagerProgram, EveryEarlyEndSaysWhy)
{
    if (!canRunOutsideTheGroup()) {
        GTEST_SKIP() << "this user belongs to " << ManagerEntry::kSuiteGroup;
    }
    const std::string refused = std::string("not started: this session is not in the group _nuvara, and the "
                                            "permissions program ") +
                                root_.real("/opt/nuvara/bin/permissions_check") + " ";
    struct Case
    {
        const char* name;
        std::vector<std::string> args = {};
        bool inGroup = true;
        // The permissions program's body; nullptr: none installed.
        const char* permissions = nullptr;
        const char* platform = "offscreen";
        // A symbolic link in the place of the single-instance guard's lock
        // file, which the guard refuses.
        bool guardLink = false;
        // "logEnabled".
        bool logs = true;
        // The scripted user's steps; nullptr: no scripted user.
        const char* steps = nullptr;
        // -1: ended by a signal.
        int exitCode = 1;
        // The reason, or its start.
        std::string line = {};
        // nullptr: no log file at all.
        const char* logFile = "nuvmanager.log";
    };
    const std::string guardFile = RunGuard(ManagerEntry::kMainGuardKey).lockFilePath().toStdString();
    const Case cases[] = {
        {.name = "refused",
         .args = {"-s"},
         .inGroup = false,
         .permissions = "exit 3",
         .exitCode = 3,
         .line = refused + "answered 3"},
        {.name = "refused, network mode",
         .args = {"-n", "-o"},
         .inGroup = false,
         .permissions = "exit 3",
         .exitCode = 3,
         .line = refused + "answered 3",
         .logFile = "nuvmanager_netwiz.log"},
        {.name = "refused, logs off",
         .inGroup = false,
         .permissions = "exit 4",
         .logs = false,
         .exitCode = 4,
         .line = refused + "answered 4",
         .logFile = nullptr},
        {.name = "permissions program answers 0",
         .inGroup = false,
         .permissions = "exit 0",
         .exitCode = 0,
         .line = refused + "answered 0"},
        {.name = "no permissions program", .inGroup = false, .line = refused + "could not be started ("},
        {.name = "permissions program killed",
         .inGroup = false,
         .permissions = "kill -9 $$",
         .line = refused + "was ended by a signal"},
        {.name = "command line",
         .args = {"-s", "-x"},
         .line = "the command line is refused: Unknown option 'x'."},
        {.name = "command line, network mode",
         .args = {"-x", "-n"},
         .line = "the command line is refused: Unknown option 'x'.",
         .logFile = "nuvmanager_netwiz.log"},
        {.name = "command line, logs off",
         .args = {"--version"},
         .logs = false,
         .line = "the command line is refused: Unknown option 'version'.",
         .logFile = nullptr},
        {.name = "no window system",
         .platform = "nuvtest-no-such-platform",
         .exitCode = -1,
         .line = "Qt ended the program: "},
        {.name = "no single-instance guard",
         .args = {"-s"},
         .guardLink = true,
         .line = "not started: the single-instance guard \"main_qorm_KVD\" cannot be made: the lock file " +
                 guardFile + " is a symbolic link, which the guard never follows"},
        {.name = "event loop ended with a code",
         .steps = "exit 3\n",
         .line = "the event loop ended with code 3"},
    };
    const std::string logFolder = dataFolder() + "/Nuvara Velora Suite 2";
    const std::string script = root_.base() + "/user-script";
    for (const Case& c : cases) {
        fs::remove_all(logFolder);
        fs::remove(root_.real("/opt/nuvara/bin/permissions_check"));
        if (c.permissions != nullptr) {
            installPermissionsProgram(c.permissions);
        }
        writeSettings(std::string("[General]\nlogEnabled=") + (c.logs ? "true" : "false") + "\nlogLevel=7\n");
        env_.insert("QT_QPA_PLATFORM", c.platform);
        nuvtest::writeFile(root_.base() + "/a-file", "");
        fs::remove(guardFile);
        if (c.guardLink) {
            fs::create_symlink(root_.base() + "/a-file", guardFile);
        }
        for (const char* name : {"QT_PLUGIN_PATH", "QT_QPA_GENERIC_PLUGINS", "NUVTEST_USER_SCRIPT"}) {
            env_.remove(name);
        }
        if (c.steps != nullptr) {
            nuvtest::writeFile(script, c.steps);
            env_.insert("QT_PLUGIN_PATH", NUVTEST_USER_PLUGIN_PATH);
            env_.insert("QT_QPA_GENERIC_PLUGINS", "nuvtestuser");
            env_.insert("NUVTEST_USER_SCRIPT", QString::fromStdString(script));
        }
        const Outcome result = run(c.args, c.inGroup);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << "\n" << result.err;
        EXPECT_EQ(occurrences(result.err, "nuvmanager: "), 1u) << c.name << "\n" << result.err;
        const std::size_t at = result.err.find("nuvmanager: ");
        const std::string told = at == std::string::npos
                                     ? std::string()
                                     : result.err.substr(at + 12, result.err.find('\n', at) - at - 12);
        EXPECT_EQ(told.substr(0, c.line.size()), c.line) << c.name << "\n" << result.err;
        if (c.logFile == nullptr) {
            EXPECT_FALSE(fs::exists(logFolder)) << c.name;
            continue;
        }
        for (const char* other : {"nuvmanager.log", "nuvmanager_netwiz.log"}) {
            if (std::string(other) != c.logFile) {
                EXPECT_FALSE(fs::exists(logFile(other))) << c.name << ": " << other;
            }
        }
        // The log holds the reason once, as standard error tells it.
        std::vector<std::string> written;
        for (const std::string& line : managerLines(logFile(c.logFile))) {
            if (line.rfind(c.line, 0) == 0) {
                written.push_back(line);
            }
        }
        EXPECT_EQ(written, std::vector<std::string>{told}) << c.name;
    }
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    fs::remove(guardFile);
    for (const char* name : {"QT_PLUGIN_PATH", "QT_QPA_GENERIC_PLUGINS", "NUVTEST_USER_SCRIPT"}) {
        env_.remove(name);
    }
}

// Outside the group the manager runs the real permissions program, which
// has no display here: its texts reach the manager's standard error, with
// the command that adds the user, then the manager's own line.
TEST_F(ManagerProgram, PermissionsProgramTellsWhatToDo)
{
    if (!canRunOutsideTheGroup()) {
        GTEST_SKIP() << "this user belongs to " << ManagerEntry::kSuiteGroup;
    }
    const passwd* user = getpwuid(geteuid() == 0 ? nobodyUid_ : getuid());
    ASSERT_NE(user, nullptr);
    const std::string name = user->pw_name;
    fs::create_symlink(PERMISSIONS_CHECK_PROGRAM, root_.real("/opt/nuvara/bin/permissions_check"));
    env_.remove("DISPLAY");
    env_.remove("WAYLAND_DISPLAY");
    const Outcome result = run({"-s"}, false);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const std::size_t told =
        result.err.find("permissions_check: The user " + name +
                        " is not in the group _nuvara, which the suite needs to reach the "
                        "printers and the printer service.\n");
    const std::size_t command = result.err.find("/usr/sbin/adduser " + name + " _nuvara\n");
    const std::size_t line =
        result.err.find("nuvmanager: not started: this session is not in the group _nuvara, "
                        "and the permissions program " +
                        root_.real("/opt/nuvara/bin/permissions_check") + " answered 1\n");
    EXPECT_NE(told, std::string::npos) << result.err;
    EXPECT_NE(command, std::string::npos) << result.err;
    EXPECT_NE(line, std::string::npos) << result.err;
    EXPECT_LT(told, command) << result.err;
    EXPECT_LT(command, line) << result.err;
    EXPECT_EQ(settingsText(), "");
}
