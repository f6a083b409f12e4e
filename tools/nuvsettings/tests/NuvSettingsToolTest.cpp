// nuvsettings run as an operator runs it: its output, its exit codes and
// what the printer (the emulator) and the printer's configuration folder (in
// a private NUVARA_ROOT, with its CUPS queue on a private cupsd) end up with.

#include <nuvara/c/nuvara.h>

#include "nuvemu/Emulator.h"
#include "nuvtest/Files.h"
#include "nuvtest/NoCupsServer.h"
#include "nuvtest/Poll.h"
#include "nuvtest/PrivateCupsd.h"
#include "nuvtest/Skip.h"
#include "nuvtest/SuiteCupsd.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// Starts the program as a child process for each call and compares its exit code, its captured
// text and the state it left behind with literal expectations. Every fixture goes through run(),
// which sends the two output streams to files in a temporary folder and reads them back once the
// child has ended; linesOf() then cuts the text into lines. The fixture without a printer is the
// base of the one that adds an emulator, so both share the same command helper. The two queue
// fixtures start one cupsd for the whole suite, so there a change made by one test stays visible
// to the next. Where a value is written, the tests look for it in the emulator's state, in the
// files or through a second run, not only in the program's own answer.
extern char** environ;

namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

struct Outcome
{
    // Stays -1 when the program could not be started, had to be killed or died from a signal. An
    // exit status is never negative, so no expected code can match by accident.
    int code = -1;
    std::string out;
    std::string err;
};

// The program with these arguments (and these "NAME=value" entries added to
// the environment), its output and exit code.
Outcome run(const nuvtest::TempDir& folder, const Strings& args, const Strings& variables = {})
{
    // The program's path is also argv[0]. posix_spawn does not search PATH, so the macro has to
    // hold a usable path and not a bare name.
    std::vector<std::string> all = {NUVSETTINGS_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of the vector above, which must not grow or change from
    // here until the spawn: a reallocation would leave them dangling.
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // A copy, because envp needs writable char pointers and the caller's list is const.
    Strings variableTexts = variables;
    std::vector<char*> envp;
    // The added entries go in ahead of the inherited ones. A lookup that scans from the front, as
    // getenv commonly does, then finds the added value even when the same name is inherited too.
    for (std::string& variable : variableTexts) {
        envp.push_back(variable.data());
    }
    // The environment is read at each call, so whatever the test process has set by then reaches
    // the child.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        envp.push_back(*entry);
    }
    envp.push_back(nullptr);
    // Each run in a folder uses the same two files, and O_TRUNC empties them first. That is why
    // the texts are copied into the result before returning, and why two runs in one folder must
    // not overlap.
    const std::string outPath = folder / "stdout";
    const std::string errPath = folder / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, with 0 for success. The file actions may be
    // destroyed right after it, whatever the result.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome result;
    if (spawned != 0) {
        return result;
    }
    // With WNOHANG, waitpid answers 0 as long as the child runs, so the poll goes on until the
    // answer is something else. When that is the child's pid, the child is reaped and its status
    // is stored here.
    int status = 0;
    // A hang guard only: the program ends on its own.
    if (!nuvtest::pollUntil([&] { return ::waitpid(pid, &status, WNOHANG) != 0; },
                            std::chrono::seconds(60))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // The killed child has been waited for, so no zombie stays behind. The caller gets code -1
        // and two empty texts, even if the program had written something.
        return result;
    }
    // WEXITSTATUS means something only after a normal exit; death by a signal becomes -1.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = nuvtest::readFile(outPath);
    result.err = nuvtest::readFile(errPath);
    return result;
}

// Lines of CR LF text; false in *crlf when a line ends otherwise.
Strings linesOf(const std::string& text, bool* crlf = nullptr)
{
    Strings lines;
    std::size_t start = 0;
    bool all = true;
    // Text that ends in a newline gives no extra empty line, since start then equals the size. For
    // "A\r\nB" the lines are "A" and "B", and the CR LF check fails because "B" has no '\r'.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The test for an empty line comes first because back() on an empty string is undefined; a
        // bare "\n" gives such a line.
        if (line.empty() || line.back() != '\r') {
            all = false;
        } else {
            line.pop_back();
        }
        lines.push_back(line);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    // The last character is checked as well, because "A\r" without its newline passes the test in
    // the loop. Empty text counts as proper CR LF text.
    if (crlf != nullptr) {
        *crlf = all && (text.empty() || text.back() == '\n');
    }
    return lines;
}

// Matches a whole line, not a part of one: "IGMonochromeSpeed = 1" is not found in a list that
// holds only "IGMonochromeSpeed = 10".
bool has(const Strings& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string withProgram(std::string text)
{
    // Each search starts again at the front of the text, so the loop ends only if the program's
    // path does not contain "%s" itself.
    for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s")) {
        text.replace(at, 2, NUVSETTINGS_PROGRAM);
    }
    return text;
}

// The usage text, line by line.
Strings usage()
{
    // "%s" stands where the program prints its own path, the same one run() passes as argv[0]. The
    // blank entries count too, since the output is compared line by line.
    const Strings lines = {
        "VERSION: 9.6.0.10906.0",
        "Usage: %s DEVICE [CONNECTORS] OPTIONS",
        "",
        "  Device:",
        "    --printer,-p NAME       The printer to request.",
        "    --driver,-drv NAME      Will request first printer found with driver NAME.",
        "",
        "  Connectors:",
        "    --devices-def,-dd CONNECTORS",
        "      The stores to read and write, several joined by ';'",
        "      (CONF;SOLO); by default DRIVER is used:",
        "        > PRINTER: The printer itself (also PRN).",
        "        > CUPS   : The options of the printer's CUPS queue.",
        "        > CONF   : The printer's configuration files.",
        "        > SOLO   : One file per setting beside them.",
        "        > DRIVER : CUPS, CONF and SOLO.",
        "",
        "  Options:",
        "    --list-key,-lk          List available settings for printer.",
        "    --list,-l               List available settings and value for printer.",
        "",
        "    --get,-g SETTING        Get the SETTING value.",
        "    --set,-s SETTING=VALUE  Set the SETTING to VALUE.",
        "    --set-value-from-bitmap,-sbmp SETTING=FILENAME",
        "    --set-value-from-binary,-sbin SETTING=FILENAME",
        "    --reset,-rst            Reset to default settings.",
        "",
        "    --import,-i FILENAME            Import from FILENAME.",
        "    --export,-e FILENAME            Export to FILENAME.",
        "",
        "    --version,-v            Displays program version.",
        "    --help,-h               Displays this help.",
        "",
        "  Examples:",
        "    > Get the value of 'Orientation' key:",
        "      %s -p 'Nuvara Corvel' -g Orientation",
        "",
        "    > Set the value of 'Orientation' key:",
        "      %s -p 'Nuvara Corvel' -s Orientation=PORTRAIT",
        "",
        "    > Get all values:",
        "      %s -p 'Nuvara Corvel' -dd DRIVER -l",
        "",
        "    > Get all values from the printer:",
        "      %s -p 'Nuvara Corvel' -dd PRINTER -l",
        "",
        "    > Export all settings:",
        "      %s -p 'Nuvara Corvel' -e backup.xml",
        "",
        "    > Import settings:",
        "      %s -p 'Nuvara Corvel' -i backup-2021-06-15.xml",
    };
    Strings out;
    for (const std::string& line : lines) {
        out.push_back(withProgram(line));
    }
    return out;
}

// The command line without a printer to reach.
class NuvSettingsArguments : public ::testing::Test
{
protected:
    Outcome nuvsettings(const Strings& args) { return run(folder_, args); }

    // Members are built in this order and removed in reverse, so the root and the CUPS setting are
    // in place before a test body can start the program.
    nuvtest::TestRoot root_{"nuvsettingsargs"};
    nuvtest::NoCupsServer noCups_;
    nuvtest::TempDir folder_{"nuvsettingsrun"};
};

TEST_F(NuvSettingsArguments, UsageTextLineByLine)
{
    const Outcome result = nuvsettings({});
    EXPECT_EQ(result.code, 0);
    bool crlf = false;
    const Strings lines = linesOf(result.out, &crlf);
    EXPECT_TRUE(crlf) << result.out;
    const Strings expected = usage();
    // Fatal on purpose: the loop below indexes both lists with one counter and would read past the
    // end of a shorter output.
    ASSERT_EQ(lines.size(), expected.size()) << result.out;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    }
    // The usage belongs on standard output, so the error stream has to stay empty.
    EXPECT_EQ(result.err, "");
}

// Arguments that leave no action to run give the usage and end with 0; the
// version option alone gives the version line only.
TEST_F(NuvSettingsArguments, WhatFallsBackToTheUsage)
{
    struct Case
    {
        const char* what;
        Strings args;
        // True asks for exit code 0 and exactly the usage text; false asks only that the output be
        // something other than the usage.
        bool usage;
    };
    // An option that takes a value takes the next argument whatever it looks like. In "--export -p
    // SomePrinter" the file name is "-p", so no printer is named and nothing can run. An option at
    // the end of the line with no value left chooses no action.
    const Case cases[] = {
        {"help", {"--help"}, true},
        {"short help", {"-h"}, true},
        {"a get without printer", {"-g", "Orientation"}, true},
        {"a printer without action", {"-p", "SomePrinter"}, true},
        {"a get without key", {"-p", "SomePrinter", "-g"}, true},
        {"a set without assignment", {"-p", "SomePrinter", "--set"}, true},
        {"an import without file", {"-p", "SomePrinter", "-i"}, true},
        {"an export that takes -p as its file", {"--export", "-p", "SomePrinter"}, true},
        {"list without printer", {"--list"}, true},
        {"reset without printer", {"-rst"}, true},
        {"unknown arguments", {"--frobnicate", "-x"}, true},
        {"--device-def is no option: the usage says --devices-def",
         {"-p", "SomePrinter", "--device-def", "CUPS"},
         true},
        {"help after an action", {"-p", "SomePrinter", "-lk", "-h", "-dd", "NONE"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome result = nuvsettings(c.args);
        if (c.usage) {
            EXPECT_EQ(result.code, 0);
            EXPECT_EQ(linesOf(result.out), usage());
        } else {
            // Here -lk has already been chosen when -h is read, so the help option no longer
            // brings up the usage. What the listing itself prints or returns is left open.
            EXPECT_NE(linesOf(result.out), usage());
        }
    }
}

TEST_F(NuvSettingsArguments, VersionAloneOrIgnoredOnceAnActionIsChosen)
{
    Outcome result = nuvsettings({"-v"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "VERSION: 9.6.0.10906.0\r\n");
    // The order decides: the version option comes first, so the help option after it has no
    // effect.
    result = nuvsettings({"--version", "--help"});
    EXPECT_EQ(result.out, "VERSION: 9.6.0.10906.0\r\n");
    // With a get chosen first, the get runs (and here fails: no such printer).
    result = nuvsettings({"-p", "NoSuchPrinter", "-g", "Orientation", "-v"});
    // 3 is the code of a failed get, which shows that the get ran and the version option after it
    // was passed over.
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(linesOf(result.out), (Strings{"Error: Settings context creation failed.",
                                            "       Please check printer name and try again."}));
}

// A handle that cannot be created: each action's own exit code.
TEST_F(NuvSettingsArguments, UnknownPrinterGivesEachActionsCode)
{
    // The file exists, so the import has no reason to fail other than the printer's name. The
    // expected message shows that the failure comes from opening the printer and not from reading
    // the file.
    const std::string file = folder_ / "settings.xml";
    nuvtest::writeFile(file, "<settings/>");
    struct Case
    {
        Strings args;
        int code;
    };
    // The code tells which action failed: 3 get, 4 set, 5 list, 6 list of keys, 7 import, 8
    // export, 9 reset. Later tests expect the same numbers when the printer is found but the
    // action fails. A lone "-" counts as a list.
    const Case cases[] = {
        {{"-g", "Orientation"}, 3},
        {{"-s", "Orientation=PORTRAIT"}, 4},
        {{"-"}, 5},
        {{"-l"}, 5},
        {{"--list"}, 5},
        {{"-lk"}, 6},
        {{"-i", file}, 7},
        {{"-e", file}, 8},
        {{"-rst"}, 9},
    };
    for (const Case& c : cases) {
        Strings args = {"-p", "NoSuchPrinter"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The first two arguments are -p and the name, so index 2 is the action's option.
        SCOPED_TRACE(args[2]);
        const Outcome result = nuvsettings(args);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(linesOf(result.out), (Strings{"Error: Settings context creation failed.",
                                                "       Please check printer name and try again."}));
    }
    // No detected printer has the driver name.
    const Outcome driver = nuvsettings({"-drv", "Nuvara Brisca", "-g", "Orientation"});
    // With a driver name that matches no printer, no action is reached: the code is 1 and not the
    // get's 3, and nothing is printed.
    EXPECT_EQ(driver.code, 1);
    EXPECT_EQ(driver.out, "");
}

TEST_F(NuvSettingsArguments, PrinterThatCannotBeOpenedOrReached)
{
    // A URI the library refuses to open.
    Outcome result =
        nuvsettings({"-p", "http://127.0.0.1/printer", "-dd", "PRINTER", "-g", "IGMonochromeSpeed"});
    // The message differs from the offline one below: this address is turned down before any
    // printer is reached.
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(linesOf(result.out), (Strings{"Error: Unable to connect to printer."}));
    // Nothing listens there: the reservation fails.
    nuvemu::Emulator gone;
    // The address has to be read while the emulator still runs. Stopping it afterwards leaves a
    // port that was really in use but where nobody answers any more.
    const std::string uri = gone.uri() + "?type=nuvara";
    gone.stop();
    result = nuvsettings({"-p", uri, "-dd", "PRN", "-lk"});
    EXPECT_EQ(result.code, 6);
    EXPECT_EQ(linesOf(result.out), (Strings{"Error: Printer offline."}));
}

// A printer on the emulator, named by its URI, with the printer store.
class NuvSettingsOnPrinter : public NuvSettingsArguments
{
protected:
    std::string uri() const { return emu.uri() + "?type=nuvara"; }
    nuvemu::Printer& printer() { return emu.printer(); }
    Outcome onPrinter(const Strings& args)
    {
        // The printer and its store come first, so a test passes only its actions. Naming the
        // store matters: without -dd the program would use DRIVER, which does not include the
        // printer.
        Strings all = {"-p", uri(), "-dd", "PRINTER"};
        all.insert(all.end(), args.begin(), args.end());
        return nuvsettings(all);
    }
    // Read from the emulator's state, so it shows what reached the printer whatever the program
    // printed.
    std::string speed() { return printer().state().settings.monochromeSpeed; }

    // googletest builds a new fixture object for each test, so each one starts with a fresh
    // emulator, and a reply or session set in one test does not carry over.
    nuvemu::Emulator emu;
};

TEST_F(NuvSettingsOnPrinter, GetPrintsEachValueInTheOrderGiven)
{
    // The value is changed behind the program's back and differs from the default of 10, so a
    // printed 4 can only have been read from the printer.
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "4"; });
    const Outcome result = onPrinter(
        {"-g", "IGMonochromeSpeed", "-g", "NoSuchSetting", "--get", "IGDuplexPreset", "-g", "Track1Data"});
    EXPECT_EQ(result.code, 0) << result.out;
    // An unknown name is key 0; a setting no selected store holds reads as
    // no value; one the model lacks is not found.
    EXPECT_EQ(linesOf(result.out), (Strings{"IGMonochromeSpeed = 4", "Unknown: 'NOT FOUND'",
                                            "IGDuplexPreset = <null>", "Track1Data = <null>"}))
        << result.out;
    const Strings commands = printer().commands();
    EXPECT_TRUE(has(commands, "Rsk"));
    // Reserved and released around the run.
    ASSERT_FALSE(commands.empty());
    // rfind with position 0 looks only at the start of the text, so this is a test for a prefix.
    // The first command has to take the session and the last has to give it back with 0; otherwise
    // the printer would stay reserved after the program ends.
    EXPECT_EQ(commands.front().rfind("Psid;", 0), 0u) << commands.front();
    EXPECT_EQ(commands.back().rfind("Psid;0;", 0), 0u) << commands.back();
    EXPECT_EQ(printer().session(), 0);
}

TEST_F(NuvSettingsOnPrinter, SetWritesThroughAndReportsEachFailure)
{
    struct Case
    {
        const char* what;
        Strings args;
        int code;
        Strings out;
        // The speed the printer must have after the case. The cases run in order on one emulator,
        // so a case that changes nothing expects the value the case before it left: the refused 11
        // leaves 6, and the lone syntax error leaves 7.
        std::string speed;
    };
    // An unknown name or an assignment without '=' is reported and skipped, and the code stays 0.
    // A value the setting refuses (11, with a range of 1 to 10) or a file that cannot be read
    // gives 4. Even then the good assignments of the same run are written, as the 8 in the last
    // case shows.
    const Case cases[] = {
        {"accepted", {"-s", "IGMonochromeSpeed=3"}, 0, {}, "3"},
        {"later assignment wins", {"-s", "IGMonochromeSpeed=5", "--set", "IGMonochromeSpeed=6"}, 0, {}, "6"},
        {"refused", {"-s", "IGMonochromeSpeed=11"}, 4, {"key 'IGMonochromeSpeed' Set failed "}, "6"},
        {"not found",
         {"-s", "NoSuchSetting=1", "-s", "IGMonochromeSpeed=2"},
         0,
         {"key 'NoSuchSetting' NOT FOUND (set abort)"},
         "2"},
        {"syntax error",
         {"-s", "IGMonochromeSpeed", "-s", "IGMonochromeSpeed=7"},
         0,
         {"Set failed ('IGMonochromeSpeed') - Syntax error (setting skipped)"},
         "7"},
        {"syntax error alone",
         {"-s", "IGMonochromeSpeed"},
         0,
         {"Set failed ('IGMonochromeSpeed') - Syntax error (setting skipped)"},
         "7"},
        {"missing binary file",
         {"-s", "IGMonochromeSpeed=8", "-sbin", "IGMonochromeSpeed=/no/such/file"},
         4,
         {"Set failed ('IGMonochromeSpeed=/no/such/file') - cannot read file '/no/such/file' (setting "
          "skipped)",
          "SetValues failed"},
         "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome result = onPrinter(c.args);
        EXPECT_EQ(result.code, c.code) << result.out;
        Strings expected = c.out;
        // Code 4 always comes with this closing line, so it is added where a case does not list
        // it. The refused case lists one line and is compared with two.
        if (c.code == 4 && (expected.empty() || expected.back() != "SetValues failed")) {
            expected.push_back("SetValues failed");
        }
        EXPECT_EQ(linesOf(result.out), expected);
        EXPECT_EQ(speed(), c.speed);
    }
}

TEST_F(NuvSettingsOnPrinter, ListValuesAndDefinitions)
{
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "9"; });
    Outcome result = onPrinter({"--list"});
    EXPECT_EQ(result.code, 0) << result.out;
    Strings lines = linesOf(result.out);
    EXPECT_TRUE(has(lines, "IGMonochromeSpeed = 9")) << result.out;
    // Only the settings the printer store holds.
    EXPECT_FALSE(has(lines, "IGDuplexPreset = <null>"));
    // The two short forms must give the same bytes as --list, in the same order.
    EXPECT_EQ(onPrinter({"-"}).out, result.out);
    EXPECT_EQ(onPrinter({"-l"}).out, result.out);

    result = onPrinter({"-lk"});
    EXPECT_EQ(result.code, 0);
    lines = linesOf(result.out);
    // Every setting of the model, one definition each.
    EXPECT_TRUE(
        has(lines, "IGMonochromeSpeed        connectors:PRN,DRVP,CUPS type:INT default:10 range:1,10"))
        << result.out;
    EXPECT_TRUE(has(lines, "GPipeDetection           connectors:DRVP,CONF type:LIST default:OFF "
                           "range:OFF,DEFAULT,CUSTOM"));
    // A text setting without default and range still shows both labels, with nothing after them.
    EXPECT_TRUE(has(lines, "srvAddress               connectors:REG2,SOLO type:TEXT default: range:"));
    bool cut = false;
    for (const std::string& line : lines) {
        // " default:" is 9 characters long, so the value starts at at + 9 and runs up to "
        // range:". For "type:INT default:10 range:1,10" that gives "10".
        const std::size_t at = line.find(" default:");
        const std::size_t end = line.find(" range:");
        ASSERT_NE(at, std::string::npos) << line;
        const std::string shown = line.substr(at + 9, end - at - 9);
        EXPECT_LE(shown.size(), 27u) << line;
        // A long default is cut to 24 characters followed by "...", which makes 27. Only a text of
        // exactly that length with the dots at position 24 counts as cut.
        cut = cut || (shown.size() == 27 && shown.compare(24, 3, "...") == 0);
    }
    // At least one default has to be long enough to be cut; without this check the length limit
    // above could pass without ever being put to the test.
    EXPECT_TRUE(cut) << "no default longer than 24 characters";
}

TEST_F(NuvSettingsOnPrinter, ExportThenImportRoundTrip)
{
    const std::string file = folder_ / "backup.xml";
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "3"; });
    Outcome result = onPrinter({"-e", file});
    EXPECT_EQ(result.code, 0) << result.out;
    EXPECT_NE(nuvtest::readFile(file).find("name=\"IGMonochromeSpeed\" value=\"3\""), std::string::npos);

    // The printer moves to 8 after the export, so the 3 expected below can only come from the
    // file.
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "8"; });
    result = onPrinter({"--import", file});
    EXPECT_EQ(result.code, 0) << result.out;
    EXPECT_EQ(speed(), "3");

    // A file that is no settings document, or none at all.
    nuvtest::writeFile(folder_ / "broken.xml", "<settings");
    EXPECT_EQ(onPrinter({"-i", folder_ / "broken.xml"}).code, 7);
    result = onPrinter({"-i", folder_ / "missing.xml"});
    EXPECT_EQ(result.code, 7);
    // A file that cannot be read gives only the action's own closing line, whereas the failed
    // export below prints two.
    EXPECT_EQ(linesOf(result.out), (Strings{"ImportSettings failed"}));
    result = onPrinter({"-e", folder_ / "no/such/folder/backup.xml"});
    EXPECT_EQ(result.code, 8);
    EXPECT_EQ(linesOf(result.out), (Strings{"ExportFile failed", "ExportSettings failed"}));
}

TEST_F(NuvSettingsOnPrinter, ResetPushesTheDefaults)
{
    printer().update([](nuvemu::PrinterState& s) { s.settings.monochromeSpeed = "2"; });
    Outcome result = onPrinter({"-rst"});
    EXPECT_EQ(result.code, 0) << result.out;
    // 10 is the default that the list of definitions shows for this setting.
    EXPECT_EQ(speed(), "10");
    // The emulator now answers this command with an error, so the second reset finds the printer
    // but cannot write to it.
    printer().setReply("Psk", "ERR BAD PARAMETER");
    result = onPrinter({"--reset"});
    EXPECT_EQ(result.code, 9);
    EXPECT_EQ(linesOf(result.out), (Strings{"ResetSettings failed"}));
}

TEST_F(NuvSettingsOnPrinter, FailedReadsAndABusyPrinter)
{
    // A read the printer refuses fails the pull: the values are still listed.
    printer().setReply("Rsk", "ERR UNKNOWN COMMAND");
    Outcome result = onPrinter({"--list"});
    EXPECT_EQ(result.code, 5);
    Strings lines = linesOf(result.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Pull failed");
    EXPECT_EQ(lines.back(), "EnumerateValues failed");
    // Between the first and the last line there must be at least two more, so the listing did not
    // stop at the failed read.
    EXPECT_GT(lines.size(), 3u);
    // The export goes on without what could not be read.
    result = onPrinter({"-e", folder_ / "partial.xml"});
    // Unlike the list, an export counts as done after a failed read: it warns, writes the file and
    // returns 0.
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(linesOf(result.out),
              (Strings{"Pull failed, some settings may not be present, exporting anyway"}));
    EXPECT_TRUE(fs::exists(folder_ / "partial.xml"));

    // Another session now holds the printer, so the program cannot reserve it. This is told apart
    // from an offline printer by its own message.
    printer().holdSession(4321, 0);
    // The earlier runs have already sent reads. Without clearing them, the last check would find
    // those and fail.
    printer().clearRecord();
    result = onPrinter({"--list"});
    EXPECT_EQ(result.code, 5);
    EXPECT_EQ(linesOf(result.out),
              (Strings{"Error: Printer already in use.", "       Please try again later."}));
    // No setting may be read without the reservation.
    EXPECT_FALSE(has(printer().commands(), "Rsk"));
}

// A CUPS queue of a Brisca in a private cupsd, its configuration folder in
// the private NUVARA_ROOT.
class NuvSettingsOnQueue : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The root is made before the cupsd starts and is removed only after the cupsd has
        // stopped, so it exists for as long as the daemon runs.
        root_.emplace("nuvsettingsqueue");
        nuvtest::SuiteCupsd::start(nullptr, [](nuvtest::PrivateCupsd& cupsd) {
            // Both queues get the same PPD and driver name, which the test that selects printers
            // by driver depends on.
            for (const char* queue : {"BriscaOne", "BriscaTwo"}) {
                cupsd.addQueueFromPpd(queue, "socket://127.0.0.1:9", kPpd(), kDriver);
            }
        });
    }

    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        root_.reset();
    }

    void SetUp() override
    {
        if (!nuvtest::SuiteCupsd::skipReason().empty()) {
            NUVTEST_SKIP_UNLESS_CI("no private cupsd: " + nuvtest::SuiteCupsd::skipReason());
        }
        // A cupsd that should have started but did not is a failure, not a reason to skip. Because
        // the check is fatal in SetUp, googletest does not run the test body.
        ASSERT_TRUE(nuvtest::SuiteCupsd::startError().empty()) << nuvtest::SuiteCupsd::startError();
    }

    static std::string kPpd() { return std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd"; }
    // Used both to add the queues and to search for them with -drv, so the two sides cannot drift
    // apart.
    static constexpr const char* kDriver = "Nuvara Brisca CUPS v1.0";

    Outcome nuvsettings(const Strings& args) { return run(folder_, args); }
    static std::string folderFile(const std::string& queue, const std::string& name)
    {
        // For "BriscaOne" and "srvAddress" this is the private root's counterpart of
        // /etc/printers/ followed by "BriscaOne/srvAddress".
        return root_->real("/etc/printers/") + queue + "/" + name;
    }

    nuvtest::TempDir folder_{"nuvsettingsrun"};

    // Shared by the whole suite, so files written by one test are still there for the next. It is
    // optional because it has to be created and removed with the suite, not when the program loads
    // and exits.
    static inline std::optional<nuvtest::TestRoot> root_;
};

TEST_F(NuvSettingsOnQueue, ConfigurationFolderHoldsWhatIsSet)
{
    // Both settings go to the CONF store, yet they land in two different files, each as a line
    // with the name followed by a line with the value.
    Outcome result = nuvsettings(
        {"-p", "BriscaOne", "-dd", "CONF", "-s", "IGDuplexPreset=79", "-s", "GPipeDetection=DEFAULT"});
    EXPECT_EQ(result.code, 0) << result.out;
    EXPECT_NE(nuvtest::readFile(folderFile("BriscaOne", "Settings.nuvopt")).find("IGDuplexPreset\n79\n"),
              std::string::npos);
    EXPECT_NE(
        nuvtest::readFile(folderFile("BriscaOne", "PrintSettings.nuvopt")).find("GPipeDetection\nDEFAULT\n"),
        std::string::npos);
    result =
        nuvsettings({"-p", "BriscaOne", "-dd", "CONF;SOLO", "-g", "IGDuplexPreset", "-g", "GPipeDetection"});
    // This is a new process, so the values must come from the files and cannot be left over in
    // memory.
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(linesOf(result.out), (Strings{"IGDuplexPreset = 79", "GPipeDetection = DEFAULT"}));
    // The same mask with text after a ',' in each part.
    EXPECT_EQ(nuvsettings({"-p", "BriscaOne", "-dd", "CONF,x;SOLO,y", "-g", "IGDuplexPreset"}).out,
              "IGDuplexPreset = 79\r\n");
}

// The queue's device is a port where nothing answers: only the PRINTER
// connectors open it.
TEST_F(NuvSettingsOnQueue, CupsStoreWithoutOpeningThePrinter)
{
    Outcome result = nuvsettings({"-p", "BriscaTwo", "-dd", "CUPS", "-g", "GSmoothing"});
    EXPECT_EQ(result.code, 0) << result.out;
    EXPECT_EQ(result.out, "GSmoothing = ADVSMOOTH\r\n");
    result = nuvsettings({"-p", "BriscaTwo", "-dd", "CUPS", "-s", "GSmoothing=NOSMOOTH"});
    EXPECT_EQ(result.code, 0) << result.out;
    EXPECT_EQ(nuvsettings({"-p", "BriscaTwo", "-dd", "CUPS", "-g", "GSmoothing"}).out,
              "GSmoothing = NOSMOOTH\r\n");
    // The same queue through the printer store fails as offline. That proves the device really
    // cannot be reached, so the successful runs above did not need it.
    result = nuvsettings({"-p", "BriscaTwo", "-dd", "PRINTER", "-g", "GSmoothing"});
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(linesOf(result.out), (Strings{"Error: Printer offline."}));
}

TEST_F(NuvSettingsOnQueue, BinaryAndBitmapFilesBecomeTheValue)
{
    // The length is given because the data starts with a zero byte; without it the string would
    // end up empty.
    const std::string binary("\x00\x01\xff raw\n", 8);
    nuvtest::writeFile(folder_ / "overlay.bin", binary);
    // 2x1 pixels, 24 bits, pixel data at 54 (8 bytes with row padding).
    std::string bmp(54, '\0');
    // Bitmap header numbers are little-endian and the rest of the header is zero, so for these
    // small values setting the lowest byte is enough: pixel offset at 10, width at 18, height at
    // 22, bits per pixel at 28.
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[10] = 54;
    bmp[18] = 2;
    bmp[22] = 1;
    bmp[28] = 24;
    // Two pixels of 3 bytes make 6, and a bitmap row is padded to a multiple of 4, hence the two
    // zero bytes that make it 8.
    const std::string pixels("\x10\x20\x30\x40\x50\x60\x00\x00", 8);
    nuvtest::writeFile(folder_ / "uv.bmp", bmp + pixels);
    Outcome result = nuvsettings({"-p", "BriscaOne", "-dd", "SOLO", "-s", "IFColorProfileContent=AAAA",
                                  "-sbin", "IFColorProfileContent=" + (folder_ / "overlay.bin"), "-sbmp",
                                  "IFUvContent=" + (folder_ / "uv.bmp")});
    EXPECT_EQ(result.code, 0) << result.out;
    // The binary file's value wins over the text assignment.
    EXPECT_EQ(nuvtest::readFile(folderFile("BriscaOne", "custom_frontColorProfile")), binary);
    // The bitmap's header is not kept. The stored value is width 2, height 1 and 24 bits as three
    // 32-bit little-endian numbers, followed by the pixel bytes with their padding: 20 bytes in
    // all.
    EXPECT_EQ(nuvtest::readFile(folderFile("BriscaOne", "uvCustom")),
              std::string("\x02\x00\x00\x00\x01\x00\x00\x00\x18\x00\x00\x00", 12) + pixels);

    // Files that cannot be used: an error each, the others still set.
    nuvtest::writeFile(folder_ / "empty.bin", "");
    // 64 bytes is longer than the 54 byte header, so this file is refused for lacking the "BM"
    // mark and not for its size.
    nuvtest::writeFile(folder_ / "text.bmp", std::string(64, 'x'));
    std::string beyond = bmp + pixels;
    // The file is 54 + 8 = 62 bytes long, so pixel data said to start at 100 lies outside it. The
    // message below names both numbers.
    beyond[10] = 100;
    nuvtest::writeFile(folder_ / "beyond.bmp", beyond);
    // The mark is right here, but 12 bytes cannot hold the header, and the answer is again "not a
    // bitmap".
    nuvtest::writeFile(folder_ / "short.bmp", "BM0123456789");
    result = nuvsettings(
        {"-p", "BriscaOne", "-dd", "SOLO;REG2", "-sbin", "IFColorProfileContent=" + (folder_ / "empty.bin"),
         "-sbmp", "IFUvContent=" + (folder_ / "text.bmp"), "-sbmp", "IBUvContent=" + (folder_ / "beyond.bmp"),
         "-sbmp", "IBColorProfileContent=" + (folder_ / "short.bmp"), "-s", "srvAddress=Trmx2Server05"});
    EXPECT_EQ(result.code, 4);
    const Strings lines = linesOf(result.out);
    // Fatal, because the checks below read the lines by index: one for each of the four files in
    // the order given, then the closing line.
    ASSERT_EQ(lines.size(), 5u) << result.out;
    EXPECT_EQ(lines[0], "Set failed ('IFColorProfileContent=" + (folder_ / "empty.bin") + "') - file '" +
                            (folder_ / "empty.bin") + "' is empty (setting skipped)");
    EXPECT_EQ(lines[1], "Set failed ('IFUvContent=" + (folder_ / "text.bmp") + "') - file '" +
                            (folder_ / "text.bmp") + "': not a bitmap (setting skipped)");
    EXPECT_EQ(lines[2], "Set failed ('IBUvContent=" + (folder_ / "beyond.bmp") + "') - file '" +
                            (folder_ / "beyond.bmp") +
                            "': bitmap pixel data offset 100 beyond its 62 bytes (setting skipped)");
    EXPECT_EQ(lines[3], "Set failed ('IBColorProfileContent=" + (folder_ / "short.bmp") + "') - file '" +
                            (folder_ / "short.bmp") + "': not a bitmap (setting skipped)");
    EXPECT_EQ(lines[4], "SetValues failed");
    // The empty file was skipped, so the content written by the first run is still in place.
    EXPECT_EQ(nuvtest::readFile(folderFile("BriscaOne", "custom_frontColorProfile")), binary);
    // The one good assignment is written although the run as a whole returns 4.
    EXPECT_EQ(nuvtest::readFile(folderFile("BriscaOne", "srvAddress")), "Trmx2Server05");
}

TEST_F(NuvSettingsOnQueue, DriverModeRunsEveryMatchingPrinter)
{
    Outcome result = nuvsettings({"-drv", kDriver, "-dd", "CONF", "-s", "IGDuplexPreset=42"});
    EXPECT_EQ(result.code, 0) << result.out;
    // Progress goes to the error stream, which leaves standard output to the results of the
    // actions.
    EXPECT_EQ(result.err, "Processing Printer: BriscaOne...done\r\nProcessing Printer: BriscaTwo...done\r\n");
    EXPECT_NE(nuvtest::readFile(folderFile("BriscaTwo", "Settings.nuvopt")).find("IGDuplexPreset\n42\n"),
              std::string::npos);

    // The first printer's folder cannot be written: its run fails, the
    // second still runs and the status is the first failure's.
    fs::remove_all(root_->real("/etc/printers/BriscaOne"));
    // A plain file in the folder's place stops the write for any user. Taking away permissions
    // would not stop root.
    nuvtest::writeFile(root_->real("/etc/printers/BriscaOne"), "not a folder");
    result = nuvsettings({"-drv", kDriver, "-dd", "CONF", "-s", "IGDuplexPreset=43"});
    // The root is shared by the suite, so the obstacle is taken away before the results are
    // checked and the folder can be made again.
    fs::remove(root_->real("/etc/printers/BriscaOne"));
    EXPECT_EQ(result.code, 4);
    EXPECT_EQ(linesOf(result.out),
              (Strings{"key 'IGDuplexPreset' Set failed ",
                       "       The change could not be written to the printer's configuration files.",
                       "SetValues failed", "Warning - BriscaOne - operation failed (code = 4)"}));
    // The second printer has 43 and no longer the 42 of the first run, so the failure before it
    // did not end the loop.
    EXPECT_NE(nuvtest::readFile(folderFile("BriscaTwo", "Settings.nuvopt")).find("IGDuplexPreset\n43\n"),
              std::string::npos);
}

// A Corvel 2's queue on a private cupsd that leaves the queues'
// administration to a user of its own, as a system's cupsd leaves it to the
// CUPS administrators: the user running the tests is none of them.
class NuvSettingsOnGuardedQueue : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        nuvtest::SuiteCupsd::start(
            "nuvsettingsguarded",
            [](nuvtest::PrivateCupsd& cupsd) {
                cupsd.addQueueFromPpd("Corvel2", "socket://127.0.0.1:9",
                                      std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                      "Nuvara Corvel 2 CUPS v1.2.3");
            },
            [](nuvtest::PrivateCupsd& cupsd) { cupsd.restrictQueueAdministration(); });
    }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }

    Outcome nuvsettings(const Strings& args, const Strings& variables = {})
    {
        return run(folder_, args, variables);
    }
    // The queue's options as the tool reads them.
    std::string queueValues()
    {
        // Only the CUPS store is asked, so the answer shows the queue itself and not a value kept
        // in a configuration file. Reading is open to the user running the tests; only changes are
        // refused.
        return nuvsettings({"-p", "Corvel2", "-dd", "CUPS", "-g", "IGMonochromeSpeed", "-g", "GSmoothing"})
            .out;
    }

    nuvtest::TempDir folder_{"nuvsettingsrun"};
};

TEST_F(NuvSettingsOnGuardedQueue, ARefusedChangeSaysWhyAndLeavesTheQueue)
{
    const std::string before = queueValues();
    // The start values are pinned because the checks below compare with them. Were 4 already set,
    // a change that went through would look like one that was refused.
    ASSERT_EQ(before, "IGMonochromeSpeed = 10\r\nGSmoothing = ADVSMOOTH\r\n");
    struct Case
    {
        const char* what;
        Strings variables;
        // The word in parentheses in the program's message, which tells the two kinds of refusal
        // apart.
        const char* answer;
    };
    // cupsd knows the user of a request on its socket: that user is
    // forbidden the change. A request that names another user cannot be
    // authenticated.
    const Case cases[] = {
        {"the user running the tool", {}, "Forbidden"},
        {"another user named", {"CUPS_USER=nuvtest-operator"}, "Unauthorized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No -dd is given, so this goes through the default stores, which include the queue's CUPS
        // options.
        const Outcome result = nuvsettings({"-p", "Corvel2", "-s", "IGMonochromeSpeed=4"}, c.variables);
        EXPECT_EQ(result.code, 4);
        EXPECT_EQ(linesOf(result.out),
                  (Strings{"key 'IGMonochromeSpeed' Set failed ",
                           std::string("       CUPS refused the change (") + c.answer +
                               "): changing a queue's options needs a CUPS administrator or root.",
                           "SetValues failed"}))
            << nuvtest::SuiteCupsd::cupsd().errorLog();
        // Checked after each case, so a change that slipped through is blamed on the case that
        // made it.
        EXPECT_EQ(queueValues(), before);
    }

    // Each refusal has its own reason: a value the setting refuses after a
    // change CUPS refused has none to give.
    const Outcome result =
        nuvsettings({"-p", "Corvel2", "-s", "IGMonochromeSpeed=11", "-s", "GSmoothing=NOSMOOTH"});
    EXPECT_EQ(result.code, 4);
    // The lines do not follow the order of the arguments: GSmoothing was given second but is
    // reported first. Its reason must not be repeated under IGMonochromeSpeed, whose 11 is simply
    // outside 1 to 10.
    EXPECT_EQ(linesOf(result.out),
              (Strings{"key 'GSmoothing' Set failed ",
                       "       CUPS refused the change (Forbidden): changing a queue's options needs a CUPS "
                       "administrator or root.",
                       "key 'IGMonochromeSpeed' Set failed ", "SetValues failed"}));
    EXPECT_EQ(queueValues(), before);

    // The queue's administrator changes it.
    const Outcome admitted = nuvsettings({"-p", "Corvel2", "-s", "IGMonochromeSpeed=4"},
                                         {std::string("CUPS_USER=") + nuvtest::PrivateCupsd::kAdministrator});
    EXPECT_EQ(admitted.code, 0) << admitted.out;
    EXPECT_EQ(admitted.out, "");
    // Only the speed has changed. GSmoothing still has its start value, so the NOSMOOTH refused
    // earlier was not applied later.
    EXPECT_EQ(queueValues(), "IGMonochromeSpeed = 4\r\nGSmoothing = ADVSMOOTH\r\n");
}

} // namespace
