// Firmware updates: of the printer itself (-f), into a file instead (-o), and
// of a slave module through the printer (-dXFILE).

#include "NuvComProgram.h"

#include "nuvemu/Fault.h"
#include "nuvemu/FirmwareDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvcomtest::nuvcom;
using nuvcomtest::NuvComTest;

// A printer firmware file with the new header and the version 6.1.2.
std::string printerFirmware(std::size_t size = 64)
{
    std::string file(size, 'F');
    // Each number of 6.1.2 is followed by a zero byte, and the six bytes land at offsets 15 to 20.
    // The size must therefore be at least 21, or the loop would write past the end of the string.
    const unsigned char version[] = {6, 0, 1, 0, 2, 0};
    for (std::size_t i = 0; i < sizeof version; ++i) {
        file[15 + i] = static_cast<char>(version[i]);
    }
    return file;
}

// Adds to the base fixture a way to make the emulated printer accept firmware; a test that does
// not call addDownload() runs without that protocol.
class NuvComFirmwareTest : public NuvComTest
{
protected:
    nuvemu::FirmwareDownload& addDownload()
    {
        auto download = std::make_unique<nuvemu::FirmwareDownload>();
        // The reference is taken before the move empties the pointer. Moving hands over ownership
        // but leaves the object where it is, so the test can go on querying it while the emulator
        // keeps it.
        nuvemu::FirmwareDownload& ref = *download;
        emu.printer().addProtocol(std::move(download));
        return ref;
    }
};

} // namespace

TEST_F(NuvComFirmwareTest, FirmwareFileUpdatesThePrinter)
{
    nuvemu::FirmwareDownload& download = addDownload();
    const std::string fw = printerFirmware();
    const nuvtest::ProgramResult run = nuvcom({"-i", host(), "-f", file("fw.bin", fw)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(download.downloads(), 1);
    EXPECT_EQ(download.lastFile(), fw);
    // The version comes from the bytes inside the file: the printer started with 5.1.14, so 6.1.2
    // shows that the download was applied as well as received.
    EXPECT_EQ(emu.printer().state().firmwareVersion, "6.1.2");
}

TEST_F(NuvComFirmwareTest, FirmwareThatIsNotTaken)
{
    nuvemu::FirmwareDownload& download = addDownload();
    // Too short to be a firmware file: nothing is sent.
    nuvtest::ProgramResult run = nuvcom({"-i", host(), "-f", file("short.bin", std::string(19, 'F'))});
    // The file exists and is not empty, so it passes the program's own file checks (exit code 5)
    // and is refused by the update call, which gives 3.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_firmware_update() => -6 / NUVARA_RC_EPARAMS).\n");
    EXPECT_EQ(download.downloads(), 0);
    EXPECT_EQ(emu.printer().state().firmwareVersion, "5.1.14");
}

TEST_F(NuvComFirmwareTest, OutputFileTakesTheDownloadSequenceWithoutAPrinter)
{
    const std::string fw = printerFirmware(24);
    const std::string out = path("sequence.bin");
    // No printer is named: none is needed.
    nuvtest::ProgramResult run = nuvcom({"-o", out, "-f", file("fw.bin", fw)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The check byte is the XOR of all file bytes. For the 24-byte file, the 18 'F' bytes cancel
    // out in pairs and the zeros change nothing, which leaves 6 ^ 1 ^ 2 = 5.
    char check = 0;
    for (const char c : fw) {
        check = static_cast<char>(check ^ c);
    }
    // The sequence is ESC, "Df;", the file's length, the file itself, the check byte and CR. The
    // literal is split because "Df" would otherwise be read as part of the hex escape.
    EXPECT_EQ(nuvtest::readFile(out), "\x1b"
                                      "Df;24;" +
                                          fw + ";" + std::string(1, check) + "\r");
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);

    // With -b the output file does not count.
    run = nuvcom({"-i", host(), "-o", path("unused.bin"), "-b", file("job.prn", "\x1bRfv\r")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nuvtest::readFile(path("unused.bin")), "");
    ASSERT_TRUE(emu.printer().waitForExchanges(1, std::chrono::seconds(10)));
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rfv"});
}

TEST_F(NuvComFirmwareTest, OutputFileThatCannotBeMade)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string fw = file("fw.bin", printerFirmware());
    const std::string folderless = path("no-folder/sequence.bin");
    // An unreadable input and one that is too short share a message, while an output path in a
    // folder that does not exist is named. The 19-byte file gives 5 here, though the same content
    // sent to a printer gives 3.
    const Case cases[] = {
        {{"-o", path("a.bin"), "-f", path("missing.bin")}, "Error: Output file generation failed.\n"},
        {{"-o", path("b.bin"), "-f", file("short.bin", std::string(19, 'F'))},
         "Error: Output file generation failed.\n"},
        {{"-o", folderless, "-f", fw}, "Error: Can't write to file " + folderless + ".\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const nuvtest::ProgramResult run = nuvcom(c.args);
        EXPECT_EQ(run.exitCode, 5);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(NuvComFirmwareTest, SlaveUpdateSendsTheFileBehindItsHeader)
{
    emu.printer().setReply("Dfs", "OK");
    const std::string fw = file("lam.bin", "LAMINATOR-FIRMWARE");
    // The option is accepted in both cases of its first letter, and both spellings must lead to
    // the same command.
    for (const std::string& option : {"-dL" + fw, "-DL" + fw}) {
        SCOPED_TRACE(option);
        const nuvtest::ProgramResult run = nuvcom({"-i", host(), option});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
    // The header holds the length of the content (9 + 1 + 8 = 18) and the module letter from the
    // option. Two equal entries stand for the two runs.
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>(2, "Dfs;18;L;LAMINATOR-FIRMWARE"));
}

TEST_F(NuvComFirmwareTest, SlaveUpdateFailures)
{
    // File problems come before the printer.
    nuvtest::ProgramResult run = nuvcom({"-i", host(), "-dL" + path("missing.bin")});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.err, "Error: Can't open firmware file (" + path("missing.bin") + ").\n");
    const std::string empty = file("empty.bin", "");
    run = nuvcom({"-i", host(), "-dL" + empty});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.err, "Error: Firmware file is empty (" + empty + ").\n");
    // Counted before the fault is set, so the exchange of the next run cannot blur the result.
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);

    // The message names the call that failed.
    emu.printer().faultAlways(nuvemu::Fault::noAnswer());
    run = nuvcom({"-i", host(), "-t", "300", "-dL" + file("lam.bin", "LAMINATOR-FIRMWARE")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "Error: Communication error (nuvara_commandt() => -7 / NUVARA_RC_ETIMEOUT).\n");
    // A single entry shows that the command is not sent again after the timeout.
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Dfs;18;L;LAMINATOR-FIRMWARE"});
}
