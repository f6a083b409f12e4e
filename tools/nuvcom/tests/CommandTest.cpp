// Printer commands, print files and the NUL byte, sent by the program to the
// emulated printer.

#include "NuvComProgram.h"

#include "nuvemu/Fault.h"
#include "nuvemu/TestPrintFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using nuvcomtest::nuvcom;
using nuvcomtest::NuvComTest;
using nuvemu::Fault;

// No printer listens on this address: the connection is refused.
const char* const kNobody = "127.0.0.1:1";

} // namespace

TEST_F(NuvComTest, CommandPrintsThePrintersReply)
{
    // 6.2.0 differs from the 5.1.14 that the emulator reports in other tests, so this output can
    // only come from the printer's reply.
    emu.printer().update([](nuvemu::PrinterState& s) { s.firmwareVersion = "6.2.0"; });
    const nuvtest::ProgramResult run = nuvcom({"-i", host(), "Rfv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "6.2.0\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rfv"});
}

TEST_F(NuvComTest, CommandFailuresEndWithThree)
{
    // A printer that takes the command and never answers.
    emu.printer().faultAlways(Fault::noAnswer());
    // The small -t value keeps the wait for the silent printer short. The command is still
    // recorded below, which shows that it was sent and that only the answer was missing.
    nuvtest::ProgramResult run = nuvcom({"-i", host(), "-t", "300", "Rfv"});
    EXPECT_EQ(run.exitCode, 3);
    // A plain command reports a timeout with this general text. The same timeout during a slave
    // firmware update names the call and its code -7 instead.
    EXPECT_EQ(run.err, "Error: Timeout error.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rfv"});

    // A refused connection ends with the same exit code 3 as the timeout, so only the message
    // tells the two apart.
    run = nuvcom({"-i", kNobody, "Rfv"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_commandt() => -60 / NUVARA_RC_PRINTER_ENOCOM).\n");

    // http:// and https:// printers are refused when the printer is opened.
    run = nuvcom({"-p", "http://127.0.0.1/printer", "Rfv"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_open() failed).\n");
}

TEST_F(NuvComTest, PrintFileIsPrintedByThePrinter)
{
    const std::string prn = file("cards.prn", nuvemu::TestPrintFile::standard(3));
    // Taking in a whole print file needs more time than one command, hence a -t value far above
    // the 300 used for the silent printer.
    const nuvtest::ProgramResult run = nuvcom({"-i", host(), "-t", "120000", "-b", prn});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The printer takes the file in after the program has sent it.
    ASSERT_TRUE(emu.printer().waitForExchanges(1, std::chrono::seconds(10)));
    // The job is read only after the wait has succeeded. Read earlier, the counts could belong to
    // a job still being taken in. Three cards with three faces means one printed face per card.
    const nuvemu::JobState job = emu.printer().state().job;
    EXPECT_EQ(job.cardsDelivered, 3);
    EXPECT_EQ(job.facesPrinted, 3);
}

TEST_F(NuvComTest, FileProblemsEndWithFiveBeforeThePrinter)
{
    struct Case
    {
        std::string option; // the action, its file joined to it or standing after it
        std::string file;
        std::string err;
    };
    const std::string missing = path("missing.bin");
    const std::string empty = file("empty.bin", "");
    // An empty name gives the test's own folder: a path that exists but is no readable file, so it
    // must fail like the missing one and not count as empty.
    const std::string folder = path("");
    const Case cases[] = {
        {"-f", missing, "Error: Can't open firmware file (" + missing + ").\n"},
        {"-f", empty, "Error: Firmware file is empty (" + empty + ").\n"},
        {"-f", folder, "Error: Can't open firmware file (" + folder + ").\n"},
        {"-b", missing, "Error: Can't open print file (" + missing + ").\n"},
        {"-b", empty, "Error: Print file is empty (" + empty + ").\n"},
        {"-b", folder, "Error: Can't open print file (" + folder + ").\n"},
        {"-dL", folder, "Error: Can't open firmware file (" + folder + ").\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + " " + c.file);
        // -dL takes its file joined to it, as one argument, while -f and -b take it as the next
        // argument.
        const nuvtest::ProgramResult run = c.option == "-dL" ? nuvcom({"-i", host(), c.option + c.file})
                                                             : nuvcom({"-i", host(), c.option, c.file});
        EXPECT_EQ(run.exitCode, 5);
        EXPECT_EQ(run.err, c.err);
    }
    // The printer was never reached.
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);
}

TEST_F(NuvComTest, PrintFileThatCannotBeSent)
{
    // The print file is valid here, so the failure is the connection's and gives 3, not the 5 of a
    // file problem.
    nuvtest::ProgramResult run =
        nuvcom({"-i", kNobody, "-b", file("one.prn", nuvemu::TestPrintFile::standard(1))});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_writet() => -60 / NUVARA_RC_PRINTER_ENOCOM).\n");
}

TEST_F(NuvComTest, SendBlockWritesOneNulByte)
{
    nuvtest::ProgramResult run = nuvcom({"-i", host(), "-sendblk"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The program can end before the emulator has recorded the byte, so the exchange is awaited
    // before it is looked at.
    ASSERT_TRUE(emu.printer().waitForExchanges(1, std::chrono::seconds(10)));
    const std::vector<nuvemu::Exchange> exchanges = emu.printer().exchanges();
    ASSERT_EQ(exchanges.size(), 1u);
    // The length is given because a string made from the literal "\0" alone would stop at the NUL
    // and be empty.
    EXPECT_EQ(exchanges[0].data(), std::vector<std::string>{std::string(1, '\0')});

    run = nuvcom({"-i", kNobody, "-sendblk"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_write() => -60 / NUVARA_RC_PRINTER_ENOCOM).\n");
}
