// A time-out of 0 is the default of 30000 ms on every route: a status read
// with 0 against a printer that answers after 20 ms succeeds and reports the
// printer as it is. Real time runs here on purpose: a route that took 0 as a
// moment would miss the 20 ms answer.

#include "com/usb/NuvUsbConnectionIo.h"
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "ConnectionTestSupport.h"
#include "EmulatorIoSupport.h"
#include "ServicePrinterSupport.h"
#include "UsbTestSupport.h"

#include "nuvemu/Emulator.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

using nuvemu::Fault;

// The ways to reach a printer that the test is repeated over; the fixture picks its connection and
// its printer by this value.
enum class Route
{
    Ip,
    Usb,
    Service
};

// Holds what the three routes need, so one test body serves them all. Members are destroyed in
// reverse order: the USB bench goes before the emulator whose printer it was built over, and the
// supervised printer before the test root it was given.
class StatusTimeoutZero : public ::testing::TestWithParam<Route>
{
protected:
    // The route's connection over `printer` (kept alive by the fixture).
    std::unique_ptr<nuvara::NuvConnection> connect()
    {
        switch (GetParam()) {
        case Route::Ip:
            return nuvara::NuvConnection::build(std::make_unique<nuvara::NuvIpConnectionIo>(emu.uri()));
        case Route::Usb: {
            bench_ = std::make_unique<usbtest::UsbBench>(emu.printer());
            return nuvara::NuvConnection::build(std::make_unique<nuvara::NuvUsbConnectionIo>(
                usbtest::kCorvelUri, bench_->bus, bench_->printing));
        }
        case Route::Service:
            return supervised_.connect();
        }
        // Reached just for a value outside the enumerators; the test stops on the null pointer.
        return nullptr;
    }

    // The IP and USB routes share the emulator's printer, while the service route has a printer of
    // its own. State and faults must be set through this method, or they would land on a printer
    // that the connection does not talk to.
    nuvemu::Printer& printer()
    {
        return GetParam() == Route::Service ? supervised_.printer() : emu.printer();
    }

    nuvtest::TestRoot root_{"nuvzero"};
    iotest::NoCupsServer noCups_;
    nuvemu::Emulator emu;
    srvtest::ServicePrinter supervised_{root_};
    std::unique_ptr<usbtest::UsbBench> bench_;
};

TEST_P(StatusTimeoutZero, StatusReadWithZeroWaitsForTheLateAnswer)
{
    // Set before connecting, so that finding this bit at the end shows that the status came from
    // the printer.
    printer().update([](nuvemu::PrinterState& s) { s.status = conntest::statusWith({NUVARA_CFG_ETHERNET}); });
    auto connection = connect();
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->open());
    connection->nuvIo()->ioSetSessionManagementOn(false, false);
    // Added after open(), and lasting, so each of the three reads below meets the 20 ms delay.
    printer().faultAlways(Fault::delay(std::chrono::milliseconds(20)));

    // This call reports success with a positive number, the two after it with 0.
    EXPECT_GT(connection->nuvIo()->ioReadStatus(0), 0);

    // Starts from the values that stand for nothing known; a call that left them untouched would
    // fail the check on major.
    nuvara::MajorState major = nuvara::MajorState::OFF;
    nuvara::MinorState minor = nuvara::MinorState::PRINTER_UNKNOWN;
    EXPECT_EQ(connection->nuvIo()->ioReadState(&major, &minor, 0), 0);
    EXPECT_NE(major, nuvara::MajorState::OFF);

    nuvara::NuvHwStatus status;
    EXPECT_EQ(connection->getStatus(&status, nuvara::Connection::STATUS_MODE_FRESH, 0), 0);
    EXPECT_TRUE(status.isOn(NUVARA_CFG_ETHERNET));
}

// The lambda turns the route into the last part of the test's name, which GoogleTest requires to
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(EveryRoute, StatusTimeoutZero,
                         ::testing::Values(Route::Ip, Route::Usb, Route::Service),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             switch (info.param) {
                             case Route::Ip:
                                 return std::string("Ip");
                             case Route::Usb:
                                 return std::string("Usb");
                             case Route::Service:
                                 return std::string("Service");
                             }
                             return std::string("Unknown");
                         });

} // namespace
