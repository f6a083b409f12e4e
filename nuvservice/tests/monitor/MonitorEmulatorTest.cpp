// A print file of the print-data processor written into the standard
// family's monitor reaches the printer emulator unchanged: the Device slice
// stand-in hands every chunk the monitor sends to the emulator as one
// exchange, as the device library writes it.

#include "MonitorDrivers.h"
#include "MonitorStreams.h"

#include <nuvemu/Printer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvcore::type::DeviceTypeEnum;
using nuvtest::monitor::Kind;

TEST(MonitorEmulator, AProcessorPrintFileReachesThePrinterUnchanged)
{
    const std::string stream = monitortest::standardDuplexStream();
    ASSERT_FALSE(stream.empty());
    for (std::size_t buffer : {stream.size(), std::size_t{4096}, std::size_t{333}}) {
        SCOPED_TRACE(buffer);
        nuvemu::Printer printer;
        nuvtest::monitor::MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        rig.device.keep = false;
        // The device library ends every write with a NUL.
        rig.device.onWrite = [&printer](const unsigned char* data, std::size_t length) {
            printer.exchange(std::string(reinterpret_cast<const char*>(data), length) + '\0');
        };
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        for (std::size_t at = 0; at < stream.size(); at += buffer) {
            unsigned int written = 0;
            const std::string piece = stream.substr(at, buffer);
            ASSERT_EQ(rig.write(piece, &written), 0);
            ASSERT_EQ(written, piece.size());
        }
        ASSERT_EQ(rig.monitor->EndDoc(), 0);

        EXPECT_EQ(rig.device.bytesWritten, stream.size());
        const nuvemu::JobState job = printer.state().job;
        // What the printer's reader followed is the file, byte for byte, to its end.
        const std::size_t end = stream.find("<END>") + 5;
        EXPECT_GE(job.streamReceived.size(), end);
        EXPECT_TRUE(stream.starts_with(job.streamReceived));
        EXPECT_FALSE(job.following);
        ASSERT_EQ(job.ledger.size(), 1u);
        EXPECT_EQ(job.ledger[0].outcome, nuvemu::JobState::kDelivered);
        EXPECT_FALSE(job.ledger[0].front.empty());
        EXPECT_FALSE(job.ledger[0].back.empty());
        const std::vector<Kind> kinds = rig.kinds();
        EXPECT_EQ(kinds.front(), Kind::STARTJOB);
        EXPECT_EQ(kinds.back(), Kind::ENDJOB);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::BEFORECARDPRINT), 1);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::BEFORE_FACE_PRINT), 2);
        EXPECT_EQ(rig.checkpoints.back().data.at("DUPLEX_MODE"), "true");
    }
}

} // namespace
