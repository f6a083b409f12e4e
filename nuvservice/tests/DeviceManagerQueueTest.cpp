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

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

TEST_F(DeviceManagerQueue, AnUnknownPrinterGetsNoLink)
{
    nuvtest::ManualClock clock;
    const DeviceManager manager(QString("NoSuchQueue"), nullptr);
    EXPECT_TRUE(manager.HasEmptyURI());
    EXPECT_FALSE(manager.HasConnection());
    EXPECT_EQ(clock.pauses().size(), 3u); // three looks, 250 ms apart
}

} // namespace
