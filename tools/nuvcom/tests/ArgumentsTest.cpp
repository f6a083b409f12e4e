// The command line: the usage text and its exit code for every argument list
// that names no action or an option the program does not know, and the forms
// in which options and actions are taken.

#include "NuvComProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using nuvcomtest::kUsageStart;
using nuvcomtest::nuvcom;
using nuvcomtest::NuvComTest;

// The whole usage text of a program started as `program`.
std::string usageText(const std::string& program)
{
    return "NuvCom - Nuvara Printer Communication Tool\n"
           "Version : 9.6.0.10906\n"
           "Usage : " +
           program +
           " [DEVICE] [OPTIONS] [ACTION]\n"
           "\n"
           "  DEVICE:\n"
           "    -p PRINTER      Printer name.\n"
           "    -i HOST         Printer IP or hostname.\n"
           "  OPTIONS:\n"
           "    -t TIMEOUT      Timeout (30000ms by default).\n"
           "    -o FILE         Put firmware update sequence to file instead of\n"
           "                    updating the printer.\n"
           "    -s              Enable session management.\n"
           "    -rpst           Used with the status action,\n"
           "                    Sends a command to the printer instead of just reading\n"
           "                    Must not be used while other operations are in progress\n"
           "  ACTION:\n"
           "    -f FILE         Firmware file to update selected printer.\n"
           "    -b PRNFILE      Send printer file to selected printer.\n"
           "    -dXFILE         Slave update\n"
           "    -status         Show printer status.\n"
           "    -status-pretty  Show printer status.\n"
           "    -sendblk        Send NUL character to printer.\n"
           "    CMD             A printer command.\n"
           "  Examples:\n"
           "    Update printer firmware:\n"
           "      $ nuvcom -f FIRMWARE_FILE\n"
           "    Show printer status:\n"
           "      $ nuvcom -status-pretty\n"
           "      $ nuvcom -status\n"
           "      $ nuvcom -rpst -status-pretty\n"
           "    Send command to printer:\n"
           "      $ nuvcom -p \"Nuvara Corvel 2\" Rok\n"
           "    Send command to the first NUVARA printer found:\n"
           "      $ nuvcom Rok\n"
           "    Send command file (PRN) to printer:\n"
           "      $ nuvcom -b myfile.prn\n"
           "    Send command file (PRN) with timeout:\n"
           "      $ nuvcom -t 120000 -b myfile.prn\n";
}

} // namespace

TEST_F(NuvComTest, NoArgumentShowsTheWholeUsageText)
{
    const nuvtest::ProgramResult run = nuvcom({});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.err, usageText(NUVCOM_PROGRAM));
    EXPECT_EQ(run.out, "");
}

TEST_F(NuvComTest, BadArgumentsShowTheUsageAndSendNothing)
{
    const std::string fw = file("fw.bin", std::string(64, 'F'));
    const std::vector<std::vector<std::string>> cases = {
        {"-x"},
        {"-i", host(), "-status", "-x"},            // an unknown option after an action
        {"-i", host(), "-STATUS"},                  // the action names are case-sensitive
        {"-i", host(), "-d"},                       // a slave update without slave and file
        {"-i", host(), "-dX"},                      // ... without file
        {"-i", host(), "-s"},                       // options but no action
        {"-i", host(), "Rfv", "-p"},                // a value option with no value
        {"-i", host(), "-p", "", "Rfv"},            // ... with an empty one
        {"-i", host(), "-t", "soon", "Rfv"},        // a time-out that is no number
        {"-i", host(), "-t", "99999999999", "Rfv"}, // ... that does not fit
        {"-i", host(), "-f", fw, "-statuspretty"},  // close to an action, not one
        {"-i", host(), "-sendblk", "-rpst2"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const nuvtest::ProgramResult run = nuvcom(args);
        EXPECT_EQ(run.exitCode, 5);
        EXPECT_EQ(run.err.rfind(kUsageStart, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);
}

TEST_F(NuvComTest, ValueOptionsTakeTheirValueJoinedOrNext)
{
    expectVersionAsked({
        {"-i", host(), "Rfv"},
        {"-i" + host(), "Rfv"},
        {"-I", host(), "Rfv"},
        {"-I" + host(), "Rfv"},
        {"-p", uri(), "Rfv"},
        {"-p" + uri(), "Rfv"},
        {"-P", uri(), "Rfv"},
        {"-P" + uri(), "Rfv"},
        {"-p", "No such printer", "-i", host(), "Rfv"}, // the address wins over the name
        {"-i", host(), "-t", "5000", "Rfv"},
        {"-i", host(), "-t5000", "Rfv"},
        {"-i", host(), "-T", " +5000ms", "Rfv"}, // read as far as it is a number
        {"-i", host(), "-rpst", "Rfv"},
    });
}

TEST_F(NuvComTest, SessionManagementReservesThePrinterAroundTheCommand)
{
    for (const char* option : {"-s", "-S"}) {
        SCOPED_TRACE(option);
        emu.printer().clearRecord();
        const nuvtest::ProgramResult run = nuvcom({"-i", host(), option, "Rfv"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "5.1.14\n");
        ASSERT_TRUE(emu.printer().waitForCommand("Psid;0;45", std::chrono::seconds(10)));
        const std::vector<std::string> commands = emu.printer().commands();
        ASSERT_EQ(commands.size(), 3u);
        EXPECT_EQ(commands[0].rfind("Psid;", 0), 0u);
        EXPECT_EQ(commands[1], "Rfv");
        EXPECT_EQ(commands[2], "Psid;0;45");
    }
}

TEST_F(NuvComTest, TheLastActionWinsAndActionsShareTheirArgument)
{
    // -f A -b B sends the print file B; "-status Rok" sends the command.
    const std::string prn = file("job.prn", "\x1bRkn\r");
    nuvtest::ProgramResult run = nuvcom({"-i", host(), "-f", path("missing.bin"), "-b", prn});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(emu.printer().waitForExchanges(1, std::chrono::seconds(10)));
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rkn"});

    emu.printer().clearRecord();
    run = nuvcom({"-i", host(), "-status", "Rok"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "OK\n");
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rok"});
}

TEST_F(NuvComTest, ALoneDashIsACommand)
{
    const nuvtest::ProgramResult run = nuvcom({"-i", host(), "-t", "300", "-"});
    bool sent = false;
    for (const nuvemu::Exchange& exchange : emu.printer().exchanges()) {
        sent = sent || exchange.received.find("\x1b-\r") != std::string::npos;
    }
    EXPECT_TRUE(sent);
    // The printer takes "-" for no command and leaves it unanswered.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Timeout error.\n");
}
