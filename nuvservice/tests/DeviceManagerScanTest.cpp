// A printer's scan session, made on the device manager's link.

#include "DeviceSupportTest.h"

#include "slice/device/LinkLockedScanSession.h"
#include <nuvara/print/ScanSession.h>

#include <chrono>

namespace {

class DeviceManagerScanTest : public devicetest::EmulatedPrinter
{
};

TEST_F(DeviceManagerScanTest, OnlyAPrinterWithAScannerGivesASession)
{
    auto manager = makeManager();
    EXPECT_EQ(manager->NewScanSession(), nullptr) << "no scanner flag";

    ASSERT_TRUE(printer().raiseFlag("CFG_SCANNER"));
    clock_.advance(std::chrono::milliseconds(250)); // past the cached status
    std::unique_ptr<nuvara::ScanSession> session = manager->NewScanSession();
    ASSERT_NE(session, nullptr);
    EXPECT_NE(dynamic_cast<slice::device::LinkLockedScanSession*>(session.get()), nullptr);
    // The options stay with the session; this platform's scanner module answers nothing.
    EXPECT_TRUE(session->setOption(NUVARA_SCAN_OPT_DPI, 0));
    EXPECT_EQ(session->option(NUVARA_SCAN_OPT_DPI), 300);
    EXPECT_FALSE(session->acquireImage());
    EXPECT_EQ(session->sendCommand("Rscan", nullptr, 0), -1);
    EXPECT_EQ(session->firmwareVersion(), "");

    // A manager without a link has none.
    slice::device::DeviceManager lost(
        "gone", nullptr, [](const std::string&) { return nuvara::Device(); }, false);
    EXPECT_EQ(lost.NewScanSession(), nullptr);
}

} // namespace
