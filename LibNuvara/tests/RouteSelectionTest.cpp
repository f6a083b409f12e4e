// The route-selecting channel of a printer opened from its device record:
// which inner channel each open mode, model and service gives, and what the
// outer channel answers and forwards.

#include "EmulatorIoSupport.h"

#include "com/io/NuvDriverConnectionIo.h"
#include "com/io/NuvSrvConnectionIo.h"
#include "com/usb/NuvUsbConnectionIo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "nuvemu/Emulator.h"
#include "nuvtest/LogCapture.h"
#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/TestRoot.h"
#include <nuvcore/Log.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using nuvara::Device;
using nuvara::MajorState;
using nuvara::MinorState;
using nuvara::NuvDriverConnectionIo;
using nuvtest::ServiceAnswer;
using nuvtest::ServiceStandIn;

namespace {

const char* const kDirectNotRunning = "I supervision service not running, using DIRECT mode";
const char* const kDirectNotManaged = "I printer not managed by the supervision service, using DIRECT mode";
const char* const kDirectNoSupervision = "I model does not support SUPERVISED mode, using DIRECT mode";
const char* const kSupervised = "I using SUPERVISED mode";

// A private NUVARA_ROOT (the service's socket lives in it), no CUPS server,
// an emulated network printer, and the device library's lines down to
// information ("<priority letter> <text>") captured in a file.
class RouteSelection : public ::testing::Test
{
protected:
    void SetUp() override { emu_.printer().setReply("Rfv", "6.0.1"); }

    std::vector<std::string> logLines() const { return log_.lines(); }
    // The route lines logged so far, in order.
    std::vector<std::string> routeLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : logLines()) {
            for (const char* route :
                 {kDirectNotRunning, kDirectNotManaged, kDirectNoSupervision, kSupervised}) {
                if (line == route) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }
    void clearLog() const { log_.clear(); }

    Device networkDevice(nuvara_model_e model, bool managed) const
    {
        Device device;
        device.setId("Front");
        device.setName("Front");
        device.setModel(model);
        device.setSupervised(managed);
        device.setLink(NUVARA_LINK_NETWORK);
        device.setUri(emu_.uri());
        return device;
    }
    static Device usbDevice(nuvara_model_e model, bool managed)
    {
        Device device;
        device.setId("Desk");
        device.setName("Desk");
        device.setModel(model);
        device.setSupervised(managed);
        device.setLink(NUVARA_LINK_USB);
        device.setUri("usb://Nuvara/Corvel%202?serial=ROUTE1");
        return device;
    }

    // The service at the brand's default address, answering the liveness
    // check, a status without session and every command.
    std::unique_ptr<ServiceStandIn> startService()
    {
        auto service = std::make_unique<ServiceStandIn>(root_);
        service->answer("ECHO.Echo", ServiceAnswer::result("Are you running ?"));
        service->answer("CMD.GetStatus", ServiceAnswer::result("00000000000000000000000000000000:0"));
        service->answer("CMD.SendCommand", ServiceAnswer::result("6.0.1-srv"));
        return service;
    }

    static std::string command(nuvara::NuvConnectionIo& io, const char* text)
    {
        char reply[128] = {};
        const int rc = io.ioSendCommand(text, reply, sizeof reply, 5000);
        return rc < 0 ? "rc=" + std::to_string(rc) : std::string(reply);
    }

    nuvtest::TestRoot root_;
    iotest::NoCupsServer noCups_;
    nuvemu::Emulator emu_;
    nuvtest::LogCapture log_{root_.base() + "/route.log", Poco::Message::PRIO_INFORMATION};
};

} // namespace

TEST_F(RouteSelection, AutomaticModeAsksTheServiceOnlyForAManagedSupervisableModel)
{
    struct Case
    {
        const char* what;
        nuvara_model_e model;
        bool managed;
        bool serviceRuns;
        const char* line;
        bool supervised;
        std::size_t echoes; // liveness checks the service receives
    };
    const std::vector<Case> cases = {
        {"managed, service not answering", NUVARA_MODEL_CORVEL_2, true, false, kDirectNotRunning, false, 0},
        {"managed, service answering", NUVARA_MODEL_CORVEL_2, true, true, kSupervised, true, 1},
        {"not managed", NUVARA_MODEL_CORVEL_2, false, true, kDirectNotManaged, false, 0},
        // Models without a service brand are never asked about.
        {"model without supervision", NUVARA_MODEL_KIVRA2, true, true, kDirectNoSupervision, false, 0},
        {"brand-0 model", NUVARA_MODEL_CORVEL, true, true, kDirectNoSupervision, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        std::unique_ptr<ServiceStandIn> service = c.serviceRuns ? startService() : nullptr;
        NuvDriverConnectionIo io(networkDevice(c.model, c.managed), NUVARA_OPEN_MODE_AUTOMATIC);
        EXPECT_EQ(routeLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(io.isSrvIo(), c.supervised);
        ASSERT_NE(io.innerIo(), nullptr);
        if (c.supervised) {
            EXPECT_NE(io.asSrvIo(), nullptr);
            EXPECT_EQ(command(io, "Rfv"), "6.0.1-srv");
        } else {
            EXPECT_EQ(io.asSrvIo(), nullptr);
            EXPECT_NE(dynamic_cast<nuvara::NuvIpConnectionIo*>(io.innerIo()), nullptr);
            EXPECT_EQ(command(io, "Rfv"), "6.0.1") << "the emulator answers over TCP";
        }
        if (service) {
            EXPECT_EQ(service->requestCount("ECHO.Echo"), c.echoes);
        }
    }
}

TEST_F(RouteSelection, AutomaticModeTakesTheDevicesOwnLinkWhenTheServiceIsDown)
{
    // A managed USB printer with no service: the USB channel, not opened here.
    NuvDriverConnectionIo io(usbDevice(NUVARA_MODEL_CORVEL_2, true), NUVARA_OPEN_MODE_AUTOMATIC);
    EXPECT_EQ(routeLines(), std::vector<std::string>{kDirectNotRunning});
    EXPECT_NE(dynamic_cast<nuvara::NuvUsbConnectionIo*>(io.innerIo()), nullptr);
    EXPECT_TRUE(io.ioIsUsb());
    EXPECT_FALSE(io.isSrvIo());
    EXPECT_EQ(io.uri(), "usb://Nuvara/Corvel%202?serial=ROUTE1");
}

TEST_F(RouteSelection, SupervisedModeOnAUsbPrinterGoesThroughTheServiceWithoutUsb)
{
    // Even when the service does not answer the liveness check: the mode
    // decides, nothing is asked at construction.
    std::unique_ptr<ServiceStandIn> service = startService();
    service->answer("ECHO.Echo", ServiceAnswer::error(-32601, "(E) Method not found"));
    NuvDriverConnectionIo io(usbDevice(NUVARA_MODEL_CORVEL_2, false), NUVARA_OPEN_MODE_SUPERVISED);
    EXPECT_TRUE(routeLines().empty()) << "only automatic mode logs its choice";
    EXPECT_EQ(service->requestCount("ECHO.Echo"), 0u);
    ASSERT_NE(dynamic_cast<nuvara::NuvSrvConnectionIo*>(io.innerIo()), nullptr);
    EXPECT_TRUE(io.isSrvIo());
    EXPECT_EQ(io.asSrvIo(), io.innerIo());
    EXPECT_FALSE(io.ioIsUsb());
    EXPECT_EQ(io.linkType(), NUVARA_LINK_USB) << "the link is the device's";
    EXPECT_EQ(io.uri(), "nuvara://Desk");

    EXPECT_TRUE(io.ioOpen());
    EXPECT_EQ(command(io, "Rfv"), "6.0.1-srv");
    const auto sent = service->requests("CMD.SendCommand");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("device"), "Desk");
}

TEST_F(RouteSelection, DirectAndUnknownModesReachThePrinterOverItsLink)
{
    // A managed printer and a running service do not matter outside automatic mode.
    std::unique_ptr<ServiceStandIn> service = startService();
    for (int mode : {1, 3, -1}) {
        SCOPED_TRACE(mode);
        emu_.printer().clearRecord();
        NuvDriverConnectionIo io(networkDevice(NUVARA_MODEL_CORVEL_2, true),
                                 static_cast<nuvara_open_mode_e>(mode));
        EXPECT_NE(dynamic_cast<nuvara::NuvIpConnectionIo*>(io.innerIo()), nullptr);
        EXPECT_FALSE(io.isSrvIo());
        EXPECT_EQ(io.uri(), emu_.uri());
        EXPECT_TRUE(io.ioOpen());
        EXPECT_EQ(command(io, "Rfv"), "6.0.1");
        EXPECT_EQ(emu_.printer().commands(), std::vector<std::string>{"Rfv"})
            << "the model comes from the record: the printer is not asked for it";
    }
    EXPECT_EQ(service->requestCount("ECHO.Echo"), 0u);
    EXPECT_TRUE(routeLines().empty());
}

TEST_F(RouteSelection, IdentityComesFromTheDeviceRecord)
{
    NuvDriverConnectionIo io(networkDevice(NUVARA_MODEL_TALMO_2_EXPERT, false), NUVARA_OPEN_MODE_DIRECT);
    EXPECT_EQ(io.name(), "Front");
    EXPECT_EQ(io.model(), NUVARA_MODEL_TALMO_2_EXPERT);
    EXPECT_EQ(io.mark(), NUVARA_MARK_NUVARA);
    EXPECT_EQ(io.linkType(), NUVARA_LINK_NETWORK);
    EXPECT_EQ(io.brand(), nuvara::Brand::KVD);
    ASSERT_NE(io.innerIo(), nullptr);
    EXPECT_EQ(io.innerIo()->model(), NUVARA_MODEL_TALMO_2_EXPERT) << "handed to the inner channel";
    EXPECT_EQ(io.innerIo()->mark(), NUVARA_MARK_NUVARA);
    EXPECT_TRUE(emu_.printer().commands().empty());
}

TEST_F(RouteSelection, KivraModelIsAKivraChannelOnEveryRoute)
{
    std::unique_ptr<ServiceStandIn> service = startService();
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        NuvDriverConnectionIo io(networkDevice(NUVARA_MODEL_KIVRA2, true),
                                 static_cast<nuvara_open_mode_e>(mode));
        ASSERT_NE(io.innerIo(), nullptr);
        EXPECT_EQ(io.isSrvIo(), mode == 2);
        EXPECT_TRUE(io.ioIsKivra());
        EXPECT_TRUE(io.innerIo()->ioIsKivra());
        EXPECT_FALSE(io.ioIsReadStatusEnabled());
        EXPECT_FALSE(io.ioIsSessionManagementOn());
        EXPECT_FALSE(io.ioUseSessionManagement());
    }
    // And a model without the attribute is not.
    NuvDriverConnectionIo corvel(networkDevice(NUVARA_MODEL_CORVEL_2, false), NUVARA_OPEN_MODE_DIRECT);
    EXPECT_FALSE(corvel.ioIsKivra());
    EXPECT_TRUE(corvel.ioIsSessionManagementOn());
}

TEST_F(RouteSelection, SwitchingSessionManagementOffKeepsTheInnerSession)
{
    NuvDriverConnectionIo io(networkDevice(NUVARA_MODEL_CORVEL_2, false), NUVARA_OPEN_MODE_DIRECT);
    ASSERT_EQ(io.ioReservePrinter(77, 5000, false), 77);
    EXPECT_TRUE(io.ioIsReserved());
    EXPECT_EQ(emu_.printer().session(), 77);

    io.ioSetSessionManagementOn(false, true);
    EXPECT_FALSE(io.ioIsSessionManagementOn());
    EXPECT_FALSE(io.innerIo()->ioIsSessionManagementOn());
    EXPECT_EQ(io.ioCurrentSession(), 77) << "forgetSession is not passed on";
    EXPECT_EQ(io.innerIo()->ioCurrentSession(), 77);

    io.ioSetSessionManagementOn(true, false);
    EXPECT_EQ(io.ioReleasePrinter(false), 0);
    EXPECT_EQ(io.ioCurrentSession(), 0);
    EXPECT_EQ(emu_.printer().session(), 0);
}

TEST_F(RouteSelection, ForwardedOperationsReachTheInnerChannel)
{
    NuvDriverConnectionIo io(networkDevice(NUVARA_MODEL_CORVEL_2, false), NUVARA_OPEN_MODE_DIRECT);
    nuvara::NuvConnectionIo& inner = *io.innerIo();

    io.ioSetSessionTimeout(60);
    EXPECT_EQ(inner.ioSessionTimeout(), 60);
    EXPECT_EQ(io.ioSessionTimeout(), 60);
    EXPECT_EQ(io.ioSupportedFeatures(), std::make_pair(false, true));
    EXPECT_EQ(io.ioGetSynchroMode(), 0);

    // A status read through the outer channel fills the inner cache.
    EXPECT_EQ(io.ioCopyCachedStatus(nullptr), NUVARA_RC_EPARAMS);
    nuvara::NuvHwStatus copy;
    EXPECT_EQ(io.ioCopyCachedStatus(&copy), NUVARA_RC_PRINTER_ENOCOM) << "nothing read yet";
    EXPECT_GE(io.ioReadStatus(5000), 0);
    EXPECT_TRUE(io.ioIsStatusUpToDate());
    EXPECT_EQ(&io.ioGetCachedStatus(), &inner.ioGetCachedStatus());
    EXPECT_EQ(io.ioStatusUpdatedAt(), inner.ioStatusUpdatedAt());
    EXPECT_NE(io.ioStatusUpdatedAt(), 0);
    EXPECT_GE(io.ioCopyCachedStatus(&copy), 0);

    MajorState major = MajorState::OFF;
    MinorState minor = MinorState::PRINTER_OFFLINE;
    EXPECT_EQ(io.ioReadState(&major, &minor, 5000), 0);
    EXPECT_EQ(major, MajorState::READY);

    // Several commands under one reservation: every exchange goes to the printer.
    std::vector<std::string> replies;
    EXPECT_EQ(io.ioSendCommands({"Rfv", "Rfv"}, &replies, 10000), 2);
    EXPECT_EQ(replies, (std::vector<std::string>{"6.0.1", "6.0.1"}));

    io.ioSetReadStatusEnabled(false);
    EXPECT_FALSE(inner.ioIsReadStatusEnabled());
    io.ioClose();
    EXPECT_FALSE(inner.ioIsOpen());
}

TEST_F(RouteSelection, DeviceWithoutASupportedLinkGetsNoInnerChannel)
{
    Device device = networkDevice(NUVARA_MODEL_CORVEL_2, false);
    device.setLink(NUVARA_LINK_NONE);
    {
        NuvDriverConnectionIo io(device, NUVARA_OPEN_MODE_DIRECT);
        bool logged = false;
        for (const std::string& line : logLines()) {
            logged = logged || line == "E new NuvDriverConnectionIo(Front): device not supported";
        }
        EXPECT_TRUE(logged);
        EXPECT_EQ(io.innerIo(), nullptr);

        char buf[16] = {};
        MajorState major = MajorState::READY;
        MinorState minor = MinorState::PRINTER_READY;
        EXPECT_EQ(io.ioSessionTimeout(), 45);
        EXPECT_EQ(io.ioReadStatus(100), NUVARA_RC_PRINTER_ENOCOM);
        EXPECT_EQ(io.ioRead(buf, sizeof buf, 100), -1);
        EXPECT_EQ(io.ioWrite("x", 1, 100), -1);
        EXPECT_EQ(io.ioWriteExt("x", 1, true, false, 100), -1);
        EXPECT_EQ(io.ioSendCommand("Rfv", buf, sizeof buf, 100), -1);
        EXPECT_EQ(io.ioSendCommand("Rfv", 3, buf, sizeof buf, 100), -1);
        EXPECT_EQ(io.ioReservePrinter(5, 100, false), -1);
        EXPECT_EQ(io.ioReleasePrinter(false), -1);
        EXPECT_EQ(io.ioSetStatus(buf, 4), -1);
        EXPECT_EQ(io.ioReadState(&major, &minor, 100), -1);
        EXPECT_EQ(io.ioInternalRead(buf, sizeof buf, 100), -1);
        EXPECT_EQ(io.ioInternalWrite("x", 1, 100), -1);
        EXPECT_FALSE(io.ioSetStatusHex("00", "0", 0));
        EXPECT_FALSE(io.isSrvIo());
        EXPECT_EQ(io.asSrvIo(), nullptr);
        EXPECT_FALSE(io.ioOpen());
        EXPECT_FALSE(io.ioIsOpen());
        EXPECT_FALSE(io.ioIsSessionManagementOn());
        EXPECT_FALSE(io.ioIsStatusUpToDate());
        EXPECT_FALSE(io.ioIsReadStatusEnabled());
        EXPECT_FALSE(io.ioIsReserved());
        EXPECT_FALSE(io.ioIsKivra());
        EXPECT_FALSE(io.ioIsUsb());
        EXPECT_EQ(io.ioCurrentSession(), 0);
        EXPECT_EQ(io.ioSupportedFeatures(), std::make_pair(false, false));
        EXPECT_EQ(io.ioGetSynchroMode(), 0);
        EXPECT_EQ(io.uri(), "");
        EXPECT_EQ(io.ioStatusUpdatedAt(), 0);
        nuvara::NuvHwStatus copy;
        EXPECT_EQ(io.ioCopyCachedStatus(&copy), NUVARA_RC_PRINTER_ENOCOM);
        // Setters and close do nothing and do not crash.
        io.ioSetSessionTimeout(10);
        io.ioSetSessionManagementOn(false, true);
        io.ioSetReadStatusEnabled(false);
        io.ioSetIsKivra(true);
        io.ioClose();
        EXPECT_EQ(io.ioSessionTimeout(), 45);
        // The identity still comes from the record.
        EXPECT_EQ(io.name(), "Front");
        EXPECT_EQ(io.model(), NUVARA_MODEL_CORVEL_2);
    }
    EXPECT_TRUE(emu_.printer().commands().empty());
}
