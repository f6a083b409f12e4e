// A device manager of a CUPS queue on the private scheduler: found by the
// device finder, its link and thread on the queue's URI, its wish to be
// managed kept in the printer's configuration folder.

#include <nuvservice/slice/device/DeviceManager.h>

#include "EmulatorIoSupport.h"

#include "nuvemu/Emulator.h"
#include <nuvara/com/Brand.h>
#include <nuvcore/SystemPaths.h>

#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {

using slice::device::DeviceManager;

class DeviceManagerQueue : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        nuvtest::SuiteCupsd::start("nuvdevqueue");
        std::filesystem::create_directories(
            nuvcore::SystemPaths::resolve(nuvara::Brand(nuvara::Brand::KVD).brandRoot()));
    }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }

    static std::string printerFile(const std::string& file)
    {
        return nuvcore::SystemPaths::resolve("/etc/printers/P/" + file);
    }
};

TEST_F(DeviceManagerQueue, FoundByItsQueueAndItsWishKept)
{
    nuvtest::ManualClock clock;
    nuvemu::Emulator emu;
    nuvtest::SuiteCupsd::Queues queues;
    queues.add("P", emu.uri(), "Nuvara Corvel 2 CUPS v1.4.0");

    DeviceManager manager(QString("P"), nullptr);
    ASSERT_TRUE(manager.HasConnection());
    EXPECT_EQ(manager.GetDevice().uri(), emu.uri());
    EXPECT_TRUE(manager.ShouldBeManaged());
    // The device thread polls the printer over the queue's URI.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return emu.printer().exchangeCount() > 0; }));

    manager.SetShouldBeManaged(false);
    EXPECT_FALSE(manager.ShouldBeManaged());
    EXPECT_EQ(nuvtest::readFile(printerFile("PrinterIsManaged")).substr(0, 1), "0");
    // No service configuration: the address is stored empty.
    EXPECT_TRUE(std::filesystem::exists(printerFile("srvAddress")));
    EXPECT_EQ(nuvtest::readFile(printerFile("srvAddress")).find_first_not_of(" \r\n"), std::string::npos);

    manager.SetShouldBeManaged(true);
    EXPECT_NE(nuvtest::readFile(printerFile("PrinterIsManaged")).substr(0, 1), "0");
}

// CUPS runs a job on a queue that prints through the service's back end:
// the service's own work (its tasks, its print jobs) claims the printer,
// for that job waits for it; a client of a program outside the service is
// kept off, also after the service's work had the printer.
TEST_F(DeviceManagerQueue, ItsOwnJobKeepsOnlyOutsideClientsOff)
{
    nuvemu::Emulator emu;
    // The service's back end, here one that keeps the job processing.
    nuvtest::TempDir dir;
    const std::string backend = dir.path() + "/nuvsrv";
    {
        std::ofstream(backend) << "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nexec sleep 600\n";
    }
    ::chmod(backend.c_str(), 0755);
    nuvtest::SuiteCupsd::cupsd().installBackend("nuvsrv", backend);
    nuvtest::SuiteCupsd::Queues queues;
    queues.add("P", "nuvsrv:/" + emu.uri(), "Nuvara Corvel 2 CUPS v1.4.0");
    nuvtest::SuiteCupsd::cupsd().submitJob("P");
    nuvtest::SuiteCupsd::cupsd().waitForState("P", nuvtest::PrivateCupsd::kProcessing);

    // No device thread: its tasks would claim the printer themselves.
    DeviceManager manager(QString("P"), nullptr, {}, false);
    ASSERT_TRUE(manager.HasConnection());
    ASSERT_TRUE(manager.Open(QString("outside")));
    ASSERT_TRUE(manager.Open(QString("task"), DeviceManager::Opener::Service));
    for (const char* round : {"before the service's work", "after it"}) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(manager.Claim(QString("outside"), 7, 45));
        EXPECT_EQ(emu.printer().session(), 0);
        ASSERT_TRUE(manager.Claim(QString("task"), 1, 45));
        EXPECT_EQ(emu.printer().session(), 1);
        ASSERT_TRUE(manager.Release(QString("task")));
    }
}

TEST_F(DeviceManagerQueue, AnUnknownPrinterGetsNoLink)
{
    nuvtest::ManualClock clock;
    const DeviceManager manager(QString("NoSuchQueue"), nullptr);
    EXPECT_TRUE(manager.HasEmptyURI());
    EXPECT_FALSE(manager.HasConnection());
    EXPECT_EQ(clock.pauses().size(), 3u); // three looks, 250 ms apart
}

} // namespace
