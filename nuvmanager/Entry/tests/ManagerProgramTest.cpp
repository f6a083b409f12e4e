// The program nuvmanager as child processes: its command line, its exit
// codes, its start-up log and its second instances.

#include "ManagerProgram.h"

#include <nuvcommon/RunGuard.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
    EXPECT_EQ(keys(), Keys({{"logEnabled", "true"},
                            {"logLevel", "7"},
                            {"ShowWindow", "true"},
                            {"ShowPrinter", "Printer B"}}));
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

// Outside the suite's group the permissions program runs, without
// arguments, and the process ends with its exit code (1 when there is none
// or it dies); nothing of the command line is written.
TEST_F(ManagerProgram, PermissionsProgramOutsideTheGroup)
{
    if (ManagerEntry::isInGroup(ManagerEntry::kSuiteGroup)) {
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
