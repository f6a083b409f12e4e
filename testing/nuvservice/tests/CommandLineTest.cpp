/*
 * Runs the real service program with many command lines and checks its exit code, its output
 * streams and the files it leaves behind. Each test walks a table of cases and builds a new
 * ServiceProcess for each row, so a file changed or removed by one row does not affect the next.
 * Paths known only once that process object exists are written as placeholder words and replaced
 * before the run. The help text is shared by the tests that expect it.
 */
#include <nuvtest/ServiceProcess.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Compared with the whole standard output, so a change to the program's usage text, even in its
// spacing, has to be repeated here.
const char* const kHelp = "usage: nuvservice [OPTIONS] [COMMAND]\n"
                          "\n"
                          "Options :\n"
                          "    --help                  Display this help.\n"
                          "    --console               Start service in console mode.\n"
                          "    --config PATH, -f PATH  Custom configuration file.\n"
                          "\n"
                          "Commands :\n"
                          "    start               Start the service then exit.\n"
                          "    stop                Stop the service then exit.\n"
                          "    restart             Restart the service then exit.\n"
                          "    set-log-level N     Set the log level of the service then exit.\n"
                          "    add-printer A B C D A=Printer name\n"
                          "                        B=Printer address (ip or hostname)\n"
                          "                        C=Printer model\n"
                          "                        D=Port name\n";

} // namespace

// The rows fix the precedence and the codes: --help gives 0 even next to an unknown option, a
// missing argument or unknown command gives 64 with the help, an unknown option gives 78, and a
// missing properties file gives 70.
TEST(ServiceCommandLine, Table)
{
    struct Case
    {
        std::vector<std::string> args;
        int exitCode;
        bool help;
        const char* error;
        // The properties file at its own path is removed first.
        bool withoutProperties = false;
    };
    // Stands for a path under the service's own root, which differs per row and is filled in
    // below. Nothing creates that file, so the program has to fail on it unless help is asked for.
    const std::string missing = "MISSING";
    const Case cases[] = {
        {{"--help"}, 0, true, ""},
        {{"--help", "--bogus", "stop"}, 0, true, ""},
        {{"set-log-level"}, 64, true, ""},
        {{"add-printer", "a", "b", "c", "d"}, 64, true, ""},
        {{"unknown"}, 64, true, ""},
        {{"--bogus"}, 78, false, "bogus"},
        {{"-f", missing, "start"}, 70, false, "missing.properties"},
        // The help needs no properties file.
        {{"-f", missing, "--help"}, 0, true, ""},
        {{"--help"}, 0, true, "", true},
        {{"-h"}, 0, true, "", true},
        {{"stop"}, 70, false, "nuvservice.properties", true},
        {{}, 70, false, "nuvservice.properties", true},
    };
    for (const Case& c : cases) {
        nuvtest::ServiceProcess service(NUVSERVICE_PROGRAM);
        // Has to happen between setting up the root and running the program, as the constructor
        // provides the file and run() would read it.
        if (c.withoutProperties)
            std::filesystem::remove(service.propertiesPath());
        std::vector<std::string> args = c.args;
        for (std::string& arg : args) {
            if (arg == missing)
                arg = service.root().root() + "/missing.properties";
        }
        // Labels the row in failure messages, and tells apart rows with equal arguments, such as
        // the two for "--help".
        std::string line = c.withoutProperties ? "(no properties file)" : "";
        for (const std::string& arg : args)
            line += " " + arg;
        EXPECT_EQ(service.run(args), c.exitCode) << line;
        if (c.help)
            EXPECT_EQ(service.out(), kHelp) << line;
        else
            EXPECT_EQ(service.out(), "") << line;
        // Looks for a fragment of the message, so the wording around it may change without
        // breaking the row.
        EXPECT_NE(service.err().find(c.error), std::string::npos) << line << ": " << service.err();
        // An empty log shows that these command lines ended without a service starting to log.
        EXPECT_EQ(service.log(), "") << line << ": no service ran";
    }
}

TEST(ServiceCommandLine, SetLogLevel)
{
    // The starting state has logging on at level 6, so both switching it off and raising the level
    // show up as changes in the file.
    const std::string properties =
        "TRMXService.log = true\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n";
    struct Case
    {
        const char* level;
        int exitCode;
        // Null means that the properties file must keep its starting content.
        const char* properties;
        const char* driver;
    };
    // Level 0 sets log to false but keeps loglevel at 6, and writes 0 for both driver values.
    // Level 8 sets loglevel to 8 and both driver values to 512. The refusals split by code: 70 for
    // a whole number out of range, 64 for text that is not a plain whole number.
    const Case cases[] = {
        {"0", 0, "TRMXService.log = false\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n",
         "KVDDRVK = 0\nKVDLM = 0\n"},
        {"8", 0, "TRMXService.log = true\nTRMXService.loglevel = 8\nTRMXService.enableTelemetry = true\n",
         "KVDDRVK = 512\nKVDLM = 512\n"},
        // Anything but a whole number from 0 to 8 is refused with the usage
        // line and changes nothing ("abc" once switched logging off, "8x"
        // was taken as 8).
        {"9", 70, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
        {"-1", 70, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
        {"abc", 64, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
        {"8x", 64, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
        {"", 64, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
        {" 3", 64, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
    };
    for (const Case& c : cases) {
        nuvtest::ServiceProcess service(NUVSERVICE_PROGRAM, "", properties);
        const std::string driver = service.root().real("/etc/printers/driver.conf");
        // The driver values start at 5, which neither accepted row writes, so an untouched file
        // can be told from a rewritten one.
        nuvtest::writeFile(driver, "KVDDRVK = 5\nKVDLM = 5\n");
        EXPECT_EQ(service.run({"set-log-level", c.level}), c.exitCode) << c.level;
        // The conditional yields a std::string because one branch is one, so contents are compared
        // and not pointers.
        EXPECT_EQ(nuvtest::readFile(service.propertiesPath()), c.properties ? c.properties : properties)
            << c.level;
        EXPECT_EQ(nuvtest::readFile(driver), c.driver) << c.level;
        if (c.exitCode != 0) {
            EXPECT_NE(service.err().find("usage: "), std::string::npos) << c.level << ": " << service.err();
        }
    }
}

// Options are options wherever they stand on the line, after the command
// too; a negative level is still the level.
TEST(ServiceCommandLine, OptionsAfterTheCommand)
{
    const std::string properties =
        "TRMXService.log = true\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n";
    // Differs from the starting text in the level alone. It must outlive the table, whose rows
    // keep pointers from its c_str().
    const std::string levelThree =
        "TRMXService.log = true\nTRMXService.loglevel = 3\nTRMXService.enableTelemetry = true\n";
    // Placeholder for the custom file's path. It may be a whole argument or part of one, as in
    // "--config=CUSTOM".
    const std::string custom = "CUSTOM";
    struct Case
    {
        std::vector<std::string> args;
        int exitCode;
        bool help;
        const char* defaultFile; // null: unchanged
        const char* customFile;  // null: unchanged
        const char* error;
    };
    // Rows that name the custom file expect level 3 there and no change in the default file; the
    // last row expects the reverse. In the "-1" row the code is 70 and not 78, which shows that
    // the value was read as a level and not as an unknown option.
    const Case cases[] = {
        {{"set-log-level", "--help"}, 0, true, nullptr, nullptr, ""},
        {{"set-log-level", "3", "-h"}, 0, true, nullptr, nullptr, ""},
        {{"set-log-level", "3", "--config", custom}, 0, false, nullptr, levelThree.c_str(), ""},
        {{"set-log-level", "-f", custom, "3"}, 0, false, nullptr, levelThree.c_str(), ""},
        {{"set-log-level", "3", "--config=" + custom}, 0, false, nullptr, levelThree.c_str(), ""},
        {{"set-log-level", "-1", "--config", custom},
         70,
         false,
         nullptr,
         nullptr,
         "set-log-level: level -1 is not between 0 and 8\n"},
        {{"set-log-level", "3", "--bogus"}, 78, false, nullptr, nullptr, "bogus"},
        {{"set-log-level", "3", "--config"}, 78, false, nullptr, nullptr, "config"},
        {{"set-log-level", "3"}, 0, false, levelThree.c_str(), nullptr, ""},
    };
    for (const Case& c : cases) {
        nuvtest::ServiceProcess service(NUVSERVICE_PROGRAM, "", properties);
        const std::string customPath = service.root().root() + "/custom.properties";
        // Both files start out equal, so whichever one differs afterwards is the one the command
        // wrote to.
        nuvtest::writeFile(customPath, properties);
        std::vector<std::string> args = c.args;
        std::string line;
        for (std::string& arg : args) {
            // Replaces the word inside the argument, which keeps a "--config=" prefix in place.
            if (arg.find(custom) != std::string::npos)
                arg.replace(arg.find(custom), custom.size(), customPath);
            line += arg + " ";
        }
        SCOPED_TRACE(line);
        EXPECT_EQ(service.run(args), c.exitCode) << service.err();
        EXPECT_EQ(service.out(), c.help ? kHelp : "");
        // Both files are checked in each row, so a write to the wrong one fails the test even if
        // the right one was updated as well.
        EXPECT_EQ(nuvtest::readFile(service.propertiesPath()), c.defaultFile ? c.defaultFile : properties);
        EXPECT_EQ(nuvtest::readFile(customPath), c.customFile ? c.customFile : properties);
        EXPECT_NE(service.err().find(c.error), std::string::npos) << service.err();
    }
}

// Every exit with 70 says why on standard error (a refused level with the
// usage line after it).
TEST(ServiceCommandLine, FailuresSayWhy)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    // The first two rows fail because the launcher has no job file. The third is refused for its
    // level, so the missing job plays no part in it.
    const Case cases[] = {
        {{"start"},
         "start: could not start the service com.nuvara.nuvservice: the service launcher failed\n"},
        {{"restart"},
         "restart: could not restart the service com.nuvara.nuvservice: the service launcher failed\n"},
        {{"set-log-level", "9"},
         "set-log-level: level 9 is not between 0 and 8\nusage: nuvservice set-log-level N    (N from 0 to "
         "8)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        nuvtest::ServiceProcess service(NUVSERVICE_PROGRAM);
        // No job for the launcher to start.
        std::filesystem::remove(service.root().real("/etc/nuvara/launchd/com.nuvara.nuvservice.job"));
        EXPECT_EQ(service.run(c.args), 70);
        // Compares the entire error output, so an extra or missing line fails too, unlike the
        // fragment searches in the tests above.
        EXPECT_EQ(service.err(), c.error);
    }
}
