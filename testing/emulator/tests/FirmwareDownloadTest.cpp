#include "RawClient.h"

#include "nuvemu/FirmwareDownload.h"
#include "nuvemu/Printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;
using nuvemu::FirmwareDownload;
using Phase = FirmwareDownload::Phase;
using rawclient::frame;

// The download command of `file`: ESC "Df;" size ";" file ";" XOR CR.
std::string download(const std::string& file, bool goodChecksum = true)
{
    unsigned char sum = 0;
    for (char c : file)
        sum ^= static_cast<unsigned char>(c);
    if (!goodChecksum)
        sum ^= 0xFF;
    return "\x1b"
           "Df;" +
           std::to_string(file.size()) + ";" + file + ";" + std::string(1, static_cast<char>(sum)) + "\r";
}

// The text of the printer's answer to one command.
std::string textOf(nuvemu::Printer& printer, const char* command)
{
    return rawclient::split(printer.exchange(frame(command)).bytes).text;
}

// The information word of the hexadecimal status ("Rpst": the configuration
// word, then the information word, 8 digits each).
std::uint32_t informationWord(nuvemu::Printer& printer)
{
    const std::string text = textOf(printer, "Rpst");
    return text.size() >= 16 ? static_cast<std::uint32_t>(std::stoul(text.substr(8, 8), nullptr, 16))
                             : 0xFFFFFFFFu;
}

class FirmwareDownloadTest : public ::testing::Test
{
protected:
    // Long enough that real time never ends a phase within a test: only the
    // printer's manual clock moves the sequence on.
    FirmwareDownload& add(std::chrono::milliseconds updating, std::chrono::milliseconds restart)
    {
        FirmwareDownload::Options options;
        options.updating = updating;
        options.restart = restart;
        options.reportedVersion = "0513";
        options.downloadReply = "OK";
        auto protocol = std::make_unique<FirmwareDownload>(options);
        FirmwareDownload& ref = *protocol;
        printer.addProtocol(std::move(protocol));
        return ref;
    }

    nuvemu::Printer printer;
};

} // namespace

// The whole sequence on the printer's clock: the file is taken and answered
// with the updating flag, status reads go on showing it, then the printer is
// silent, then it answers again with the flag off and the new version.
TEST_F(FirmwareDownloadTest, UpdatingThenOfflineThenTheNewVersion)
{
    FirmwareDownload& firmware = add(1h, 1h);
    const std::string before = printer.state().firmwareVersion;
    ASSERT_NE(before, "0513");

    const rawclient::Answer taken = rawclient::split(printer.exchange(download("FIRMWARE")).bytes);
    EXPECT_EQ(taken.text, "OK");
    EXPECT_EQ(firmware.downloads(), 1);
    EXPECT_EQ(firmware.lastFile(), "FIRMWARE");
    EXPECT_EQ(firmware.phase(), Phase::Updating);

    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(informationWord(printer) & FirmwareDownload::kInfUpdatingFirmware,
                  FirmwareDownload::kInfUpdatingFirmware)
            << read;
    EXPECT_EQ(textOf(printer, "Rfv"), before);
    EXPECT_EQ(firmware.answeredWhileUpdating(), 4);

    printer.advanceClock(1h);
    for (const char* command : {"Rpst", "Rfv", "Rok"})
        EXPECT_TRUE(printer.exchange(frame(command)).bytes.empty()) << command;
    EXPECT_EQ(firmware.phase(), Phase::Restarting);
    EXPECT_EQ(firmware.droppedWhileRestarting(), 3);

    printer.advanceClock(1h);
    EXPECT_EQ(informationWord(printer) & FirmwareDownload::kInfUpdatingFirmware, 0u);
    EXPECT_EQ(firmware.phase(), Phase::Idle);
    EXPECT_EQ(textOf(printer, "Rfv"), "0513");
    EXPECT_EQ(printer.state().firmwareVersion, "0513");
}

// Without an updating time the printer is silent from the first exchange
// after the download; the restart is counted from the download, not from
// that exchange.
TEST_F(FirmwareDownloadTest, RestartCountsFromTheDownload)
{
    FirmwareDownload& firmware = add(0ms, 1h);
    ASSERT_EQ(rawclient::split(printer.exchange(download("F")).bytes).text, "OK");
    printer.advanceClock(59min);
    EXPECT_TRUE(printer.exchange(frame("Rfv")).bytes.empty());
    printer.advanceClock(1min);
    EXPECT_EQ(textOf(printer, "Rfv"), "0513");
    EXPECT_EQ(firmware.answeredWhileUpdating(), 0);
    EXPECT_EQ(firmware.droppedWhileRestarting(), 1);
}

// A refused download starts nothing, whether the file came damaged or the
// printer refuses files; a second sound one starts the sequence again.
TEST_F(FirmwareDownloadTest, RefusedDownloadsAndASecondUpdate)
{
    FirmwareDownload& firmware = add(1h, 1h);
    const std::string before = printer.state().firmwareVersion;
    EXPECT_EQ(rawclient::split(printer.exchange(download("FILE", false)).bytes).text, "ERR BAD PARAMETER");
    firmware.refuseFiles(true);
    EXPECT_EQ(rawclient::split(printer.exchange(download("FILE")).bytes).text, "ERR BAD PARAMETER");
    EXPECT_EQ(firmware.refused(), 2);
    EXPECT_EQ(firmware.downloads(), 0);
    EXPECT_EQ(firmware.phase(), Phase::Idle);
    EXPECT_EQ(informationWord(printer) & FirmwareDownload::kInfUpdatingFirmware, 0u);
    printer.advanceClock(3h);
    EXPECT_EQ(textOf(printer, "Rfv"), before);
    firmware.refuseFiles(false);

    for (int update = 0; update < 2; ++update) {
        ASSERT_EQ(rawclient::split(printer.exchange(download("FILE")).bytes).text, "OK") << update;
        EXPECT_EQ(firmware.phase(), Phase::Updating) << update;
        printer.advanceClock(2h);
        EXPECT_EQ(textOf(printer, "Rfv"), "0513") << update;
    }
    EXPECT_EQ(firmware.downloads(), 2);
}

// A removed download protocol takes no more files: the printer answers as
// one without it.
TEST_F(FirmwareDownloadTest, RemovedItTakesNoMoreFiles)
{
    FirmwareDownload& firmware = add(1h, 1h);
    printer.removeProtocols("other");
    ASSERT_EQ(rawclient::split(printer.exchange(download("FILE")).bytes).text, "OK");
    printer.advanceClock(3h);
    ASSERT_EQ(textOf(printer, "Rfv"), "0513") << "the update is over";
    ASSERT_EQ(firmware.downloads(), 1);
    printer.update([](nuvemu::PrinterState& s) { s.firmwareVersion = "5.1.14"; });
    printer.removeProtocols(firmware.name());
    printer.exchange(download("FILE"));
    EXPECT_EQ(informationWord(printer) & FirmwareDownload::kInfUpdatingFirmware, 0u);
    EXPECT_EQ(textOf(printer, "Rfv"), "5.1.14");
}
