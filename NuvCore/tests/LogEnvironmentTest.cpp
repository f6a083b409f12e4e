// The four logging variables: what they parse to, which loggers they bind and
// that they win over what the program sets.

#include "LogTestSupport.h"

#include <cstdlib>
#include <string>

namespace {

using logtest::Child;
using logtest::inFreshProcess;
using nuvcore::Log;
using Poco::Message;

// Sets one of the NUVARA_LOG_ variables in a fresh process, fetches loggers with Log::get, then
// tries to change the bound value through the setters and checks that it holds. The variable is
// set before the first Log::get, since the loggers are expected to carry its value from creation.
// The level and the pattern bind ordinary loggers as well as roots, while the console switch and
// the file bind only roots. A name with a leading slash, such as /RequestLogger, makes a separate
// root. Some tests leave the variable out or empty to show the plain behaviour.
TEST(LogEnvironmentTest, LevelTextBindsEveryLogger)
{
    struct Case
    {
        const char* text;
        Message::Priority level;
    };
    // Numbers 1 to 8 are Poco's priorities, so 3 is error and 8 is trace. Numbers outside that
    // range are not moved to the nearest end: 9 gives fatal just as 0 and -2 do. The word notice
    // gives fatal too, although 5 would be Poco's priority of that name. Upper and lower case make
    // no difference.
    const Case cases[] = {
        {"Warning", Message::PRIO_WARNING},  {"3", Message::PRIO_ERROR},
        {"notice", Message::PRIO_FATAL},     {"0", Message::PRIO_FATAL},
        {"9", Message::PRIO_FATAL},          {"-2", Message::PRIO_FATAL},
        {"debug", Message::PRIO_DEBUG},      {"ERROR", Message::PRIO_ERROR},
        {"info", Message::PRIO_INFORMATION}, {"Trace", Message::PRIO_TRACE},
        {"8", Message::PRIO_TRACE},          {"1", Message::PRIO_FATAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        inFreshProcess([&c](Child& child) {
            setenv("NUVARA_LOG_LEVEL", c.text, 1);
            Log& root = Log::get("");
            Log& library = Log::get("LibNuvara");
            Log& requests = Log::get("/RequestLogger");
            child.equal(root.level(), c.level, "root level");
            child.equal(library.level(), c.level, "LibNuvara level");
            child.equal(requests.level(), c.level, "separate root level");
            // Each setter has to ask for a level other than the bound one, or a change that went
            // through would not show. Trace would hide it in the Trace cases, so those ask for
            // error; critical and notice are expected in no case.
            root.setLevel(Message::PRIO_TRACE == c.level ? Message::PRIO_ERROR : Message::PRIO_TRACE);
            library.setLevel(Message::PRIO_CRITICAL);
            requests.setLevel(Message::PRIO_NOTICE);
            child.equal(root.level(), c.level, "root level after setLevel");
            child.equal(library.level(), c.level, "LibNuvara level after setLevel");
            child.equal(requests.level(), c.level, "separate root level after setLevel");
        });
    }
}

TEST(LogEnvironmentTest, EmptyLevelTextChangesNothing)
{
    inFreshProcess([](Child& child) {
        setenv("NUVARA_LOG_LEVEL", "", 1);
        Log& root = Log::get("");
        child.equal(root.level(), Message::PRIO_INFORMATION, "root starts at information");
        root.setLevel(Message::PRIO_TRACE);
        child.equal(root.level(), Message::PRIO_TRACE, "root follows setLevel");
        // LibNuvara is fetched here for the first time, after the root has moved to trace, so it
        // takes the root's current level and not the information level the root started with.
        child.equal(Log::get("LibNuvara").level(), Message::PRIO_TRACE,
                    "new logger starts at the root's level");
    });
}

TEST(LogEnvironmentTest, SetEnabledFollowsLevelUnlessVariableSet)
{
    inFreshProcess([](Child& child) {
        Log& root = Log::get("");
        Log& library = Log::get("LibNuvara");
        // Disabling is a change of level: false sets fatal and true sets debug, and both reach
        // loggers that already exist. An earlier level is not brought back by enabling again.
        root.setEnabled(false);
        child.equal(root.level(), Message::PRIO_FATAL, "root disabled");
        child.equal(library.level(), Message::PRIO_FATAL, "LibNuvara disabled with the root");
        child.check(!root.isEnabled(), "root reports disabled");
        root.setEnabled(true);
        child.equal(library.level(), Message::PRIO_DEBUG, "LibNuvara enabled with the root");
        child.check(root.isEnabled(), "enabled at debug");
        // Trace lets more through than debug, yet isEnabled answers false, so it cannot be used to
        // ask whether debug lines are written.
        root.setLevel(Message::PRIO_TRACE);
        child.check(!root.isEnabled(), "only debug counts as enabled");
    });
    inFreshProcess([](Child& child) {
        setenv("NUVARA_LOG_LEVEL", "debug", 1);
        Log& root = Log::get("");
        Log& library = Log::get("LibNuvara");
        // The bound level stays at debug, and as isEnabled goes by the level, the root still
        // reports enabled after being disabled.
        root.setEnabled(false);
        child.equal(root.level(), Message::PRIO_DEBUG, "root keeps the variable's level");
        child.equal(library.level(), Message::PRIO_DEBUG, "LibNuvara keeps the variable's level");
        child.check(root.isEnabled(), "root still enabled");
    });
}

TEST(LogEnvironmentTest, ConsoleTextBindsTheRoots)
{
    struct Case
    {
        const char* text;
        bool on;
    };
    // A value that is not recognised still binds: with "yes" the console is off and the program
    // cannot switch it on.
    const Case cases[] = {{"TRUE", true}, {"t", true}, {"1", true}, {"yes", false}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        inFreshProcess([&c](Child& child) {
            setenv("NUVARA_LOG_CONSOLE", c.text, 1);
            // In place before the first logger is made, and kept until its text has been compared.
            logtest::ClogCapture console;
            Log& root = Log::get("");
            Log& requests = Log::get("/RequestLogger");
            child.equal(root.isConsoleOutputEnabled(), c.on, "root console at creation");
            child.equal(requests.isConsoleOutputEnabled(), c.on, "separate root console at creation");
            // Asks for the opposite of the bound value, so that a setter that took effect would
            // show in both kinds of case.
            root.setConsoleOutputEnabled(!c.on);
            requests.setConsoleOutputEnabled(!c.on);
            child.equal(root.isConsoleOutputEnabled(), c.on, "root console held");
            child.equal(requests.isConsoleOutputEnabled(), c.on, "separate root console held");

            root.setPattern("%t");
            // Logged under LibNuvara but printed by the root's console output, which is why the
            // root's pattern and switch decide the result.
            NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "to the console";
            child.equal(console.text(), std::string(c.on ? "to the console\n" : ""), "console text");

            // The variable binds only the roots: an ordinary logger still follows the program.
            Log& library = Log::get("LibNuvara");
            library.setConsoleOutputEnabled(!c.on);
            child.equal(library.isConsoleOutputEnabled(), !c.on, "LibNuvara console not bound");
        });
    }
}

TEST(LogEnvironmentTest, FileBindsRootAndSeparateRootsToOnePath)
{
    inFreshProcess([](Child& child) {
        const std::string forced = child.root + "/forced.log";
        const std::string other = child.root + "/other.log";
        setenv("NUVARA_LOG_FILE", forced.c_str(), 1);
        Log& root = Log::get("");
        Log& requests = Log::get("/RequestLogger");
        child.equal(root.filePath(), forced, "root path");
        child.equal(requests.filePath(), forced, "separate root path");
        child.check(root.isFileOutputEnabled() && requests.isFileOutputEnabled(),
                    "file output on from the start");

        root.setFilePath(other);
        // An empty path otherwise switches file output off and brings back the default path; with
        // the variable set it must do neither.
        requests.setFilePath("");
        child.equal(root.filePath(), forced, "root path held");
        child.equal(requests.filePath(), forced, "separate root path held");
        child.check(requests.isFileOutputEnabled(), "empty path does not switch the forced file off");

        root.setPattern("%[logger]|%t");
        requests.setPattern("%[logger]|%t");
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "from the library";
        NUV_LOG("/RequestLogger", Message::PRIO_INFORMATION) << "from the requests";
        // Two roots share one file, so the test asks for both lines, in the order of their
        // statements and without one root overwriting the other's.
        child.equal(
            logtest::readLines(forced),
            std::vector<std::string>{"LibNuvara|from the library", "/RequestLogger|from the requests"},
            "both hierarchies in the forced file");
        child.check(!std::filesystem::exists(other), "no file at the program's path");

        // LibNuvara keeps a default path of its own, made from its name, though its line above
        // went to the forced file through the root.
        child.equal(Log::get("LibNuvara").filePath(), child.root + "/tmp/nuvara/LibNuvara.log",
                    "ordinary logger not bound");
    });
}

TEST(LogEnvironmentTest, PatternBindsEveryLogger)
{
    inFreshProcess([](Child& child) {
        const std::string forcedPattern = "%p|%[logger]|%t";
        setenv("NUVARA_LOG_PATTERN", forcedPattern.c_str(), 1);
        // Passing "%t" here is already the attempt to override the root's pattern, which is
        // checked below.
        const std::string path = logtest::captureRootInFile(child, "%t");
        Log& requests = Log::get("/RequestLogger");
        requests.setPattern("%t");
        child.equal(Log::get("").pattern(), forcedPattern, "root pattern held");
        child.equal(Log::get("LibNuvara").pattern(), forcedPattern, "LibNuvara pattern");
        child.equal(requests.pattern(), forcedPattern, "separate root pattern held");
        NUV_LOG("LibNuvara", Message::PRIO_WARNING) << "shaped";
        // With "%t" the line would be just "shaped"; the priority and logger in front show that
        // the forced pattern is used for writing and not merely reported by pattern().
        child.equal(logtest::readLines(path), std::vector<std::string>{"Warning|LibNuvara|shaped"}, "line");
    });
}

} // namespace
