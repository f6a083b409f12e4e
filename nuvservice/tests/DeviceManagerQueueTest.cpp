// A device manager of a CUPS queue on the private scheduler: found by the
// device finder, its link and thread on the queue's URI, its wish to be
// managed kept in the printer's configuration folder.

#include <nuvservice/slice/device/DeviceManager.h>

#include "EmulatorIoSupport.h"

#include "nuvemu/Emulator.h"
#include "nuvemu/UsbTestDevice.h"
#include <nuvara/com/Brand.h>
#include <nuvara/com/usb/NuvServiceFlag.h>
#include <nuvcore/SystemPaths.h>

#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/TestRoot.h>
#include <nuvtest/UsbTestBus.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace {

using slice::device::DeviceManager;

// The URI of the USB test device's printer.
constexpr const char* kUsbUri = "usb://Nuvara/Corvel%202?serial=K2A00123";

// The device library runs inside the service for the object's lifetime, when
// asked to.
class InService
{
public:
    explicit InService(bool inService) { _nuvara_is_running_in_nuvservice = inService; }
    ~InService() { _nuvara_is_running_in_nuvservice = false; }
    InService(const InService&) = delete;
    InService& operator=(const InService&) = delete;
};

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

    // The service's back end, here one that keeps the job processing.
    void installServiceBackend()
    {
        const std::string backend = backendDir_.path() + "/nuvsrv";
        {
            std::ofstream(backend) << "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nexec sleep 600\n";
        }
        ::chmod(backend.c_str(), 0755);
        nuvtest::SuiteCupsd::cupsd().installBackend("nuvsrv", backend);
    }

private:
    nuvtest::TempDir backendDir_;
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
// kept off, also after the service's work had the printer. Over the network
// and over USB, where the service's own work goes over USB itself while a
// job is printing (it would otherwise be refused or parked for a feeder that
// such a queue never has).
TEST_F(DeviceManagerQueue, ItsOwnJobKeepsOnlyOutsideClientsOff)
{
    installServiceBackend();
    for (const bool usb : {false, true}) {
        SCOPED_TRACE(usb ? "a USB printer" : "a network printer");
        nuvemu::Emulator emu;
        // Inside the service, as the USB transport sees it there.
        const InService inService(usb);
        auto device = std::make_shared<nuvemu::UsbTestDevice>();
        if (usb) {
            nuvtest::usbTestBus()->plug(device);
        }
        nuvemu::Printer& printer = usb ? device->printer() : emu.printer();
        {
            nuvtest::SuiteCupsd::Queues queues;
            queues.add("P", "nuvsrv:/" + (usb ? std::string(kUsbUri) : emu.uri()),
                       "Nuvara Corvel 2 CUPS v1.4.0");
            nuvtest::SuiteCupsd::cupsd().submitJob("P");
            nuvtest::SuiteCupsd::cupsd().waitForState("P", nuvtest::PrivateCupsd::kProcessing);

            // The refused claims' waits for the job pass on this clock.
            nuvtest::ManualClock clock;
            // No device thread: its tasks would claim the printer themselves.
            DeviceManager manager(QString("P"), nullptr, {}, false);
            ASSERT_TRUE(manager.HasConnection());
            ASSERT_TRUE(manager.Open(QString("outside")));
            ASSERT_TRUE(manager.Open(QString("task"), DeviceManager::Opener::Service));
            for (const char* round : {"before the service's work", "after it"}) {
                SCOPED_TRACE(round);
                EXPECT_FALSE(manager.Claim(QString("outside"), 7, 45));
                EXPECT_EQ(printer.session(), 0);
                // The service's own status read, after that refusal too.
                const std::size_t exchanges = printer.exchangeCount();
                manager.RefreshStatus();
                EXPECT_GT(printer.exchangeCount(), exchanges);
                ASSERT_TRUE(manager.Claim(QString("task"), 1, 45));
                EXPECT_EQ(printer.session(), 1);
                // The holder's commands reach the printer, and so does its
                // release after another program's refused claim.
                char reply[64] = {};
                EXPECT_GT(manager.Send(QString("task"), "Rfv", reply, sizeof reply, 2000), 0);
                EXPECT_FALSE(manager.Claim(QString("outside"), 7, 45)) << "nor while the service holds it";
                EXPECT_EQ(printer.session(), 1);
                ASSERT_TRUE(manager.Release(QString("task")));
                EXPECT_EQ(printer.session(), 0);
            }
        }
        device->unplug();
    }
}

// While CUPS hands the service a job for a USB printer, the device thread's
// status reads are the service's own: they reach the printer and bring what
// it shows (here a cover opened meanwhile), not a busy answer without status.
TEST_F(DeviceManagerQueue, ItsThreadReadsAUsbPrinterWhileItsOwnJobRuns)
{
    installServiceBackend();
    const InService inService(true);
    auto device = std::make_shared<nuvemu::UsbTestDevice>();
    nuvtest::usbTestBus()->plug(device);
    {
        nuvtest::SuiteCupsd::Queues queues;
        queues.add("P", "nuvsrv:/" + std::string(kUsbUri), "Nuvara Corvel 2 CUPS v1.4.0");
        nuvtest::SuiteCupsd::cupsd().submitJob("P");
        nuvtest::SuiteCupsd::cupsd().waitForState("P", nuvtest::PrivateCupsd::kProcessing);
        nuvtest::ManualClock clock;
        DeviceManager manager(QString("P"), nullptr);
        ASSERT_TRUE(manager.HasConnection());
        // Once the supervision holds the printer (its lock taken), only the
        // thread reads the status.
        ASSERT_TRUE(
            nuvtest::pollUntil([&] { return manager.GetHardwareStatus().isOn(NUVARA_INF_PCSVC_LOCKED); }));
        device->printer().openCover();
        EXPECT_TRUE(
            nuvtest::pollUntil([&] { return manager.GetHardwareStatus().isOn(NUVARA_WAR_COVER_OPEN); }));
    }
    device->unplug();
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
