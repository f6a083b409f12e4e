// The scan session's factory and the scanner version step of the printer
// information, on a directly attached printer (the emulator) and on a
// supervised one (the service stand-in in front of the emulator).

#include "print/PelidorScanSession.h"
#include "print/SrvScanSession.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/print/ScanSession.h>

#include "ConnectionTestSupport.h"
#include "ServicePrinterSupport.h"
#include <nuvtest/ScannerDouble.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using nuvara::PelidorScanSession;
using nuvara::ScanSession;
using nuvara::SrvScanSession;
using nuvemu::Fault;
using srvtest::ServiceAnswer;

namespace {

nuvemu::StatusWords withScanner(bool scanner)
{
    return scanner ? conntest::statusWith({NUVARA_CFG_SCANNER, NUVARA_CFG_ETHERNET})
                   : conntest::statusWith({NUVARA_CFG_ETHERNET});
}

// A text-protocol connection that reports another family.
class OtherFamilyConnection : public nuvara::NuvConnection
{
public:
    using NuvConnection::NuvConnection;
    nuvara_type_e type() const override { return NUVARA_TYPE_MONTARO; }
};

} // namespace

class ScanSessionDirect : public conntest::EmulatorConnection
{
};

TEST_F(ScanSessionDirect, OnlyATextPrinterWithAReadableScannerFlagHasASession)
{
    EXPECT_EQ(ScanSession::build(nullptr), nullptr);

    printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(false); });
    auto connection = connect();
    EXPECT_EQ(ScanSession::build(connection.get()), nullptr);

    printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(true); });
    clock_.advance(std::chrono::milliseconds(250)); // past the cached status
    const std::unique_ptr<ScanSession> session = ScanSession::build(connection.get());
    ASSERT_NE(session, nullptr);
    ASSERT_NE(dynamic_cast<PelidorScanSession*>(session.get()), nullptr);

    OtherFamilyConnection other(std::make_unique<conntest::NamedIpIo>(emu.uri(), kPrinter));
    ASSERT_TRUE(other.open());
    EXPECT_EQ(ScanSession::build(&other), nullptr);

    // An unreadable status gives no session.
    clock_.advance(std::chrono::milliseconds(250));
    io_->ioSetReadStatusEnabled(false);
    printer().faultAlways(Fault::reset(), "Rpst");
    EXPECT_EQ(ScanSession::build(connection.get()), nullptr);
}

// This platform has no scanner-module library: the local session answers
// fixed results and loads nothing.
TEST_F(ScanSessionDirect, LocalSessionAnswersFixedResults)
{
    printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(true); });
    auto connection = connect();
    const std::unique_ptr<ScanSession> session = ScanSession::build(connection.get());
    auto* local = dynamic_cast<PelidorScanSession*>(session.get());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->firmwareVersion(), "");
    EXPECT_FALSE(local->open());
    local->close();
    EXPECT_FALSE(PelidorScanSession::setLibraryPath("/opt/scanner/libmodule.dylib"));
    EXPECT_EQ(PelidorScanSession::libraryPath(), "");
}

TEST_F(ScanSessionDirect, PrinterInformationOfADirectPrinterHasNoScannerVersion)
{
    printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(true); });
    auto connection = connect();
    nuvara::PrinterInfo info;
    EXPECT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0);
    EXPECT_TRUE(info.hasScanner);
    EXPECT_EQ(info.scannerFwVersion, "");
}

class ScanSessionSupervised : public statustest::LogCapture
{
protected:
    nuvemu::Printer& printer() { return supervised_.printer(); }
    nuvtest::ServiceStandIn& service() { return supervised_.service(); }

    nuvtest::ManualClock clock_; // the status cache's age
    nuvtest::TestRoot root_{"nuvscan"};
    srvtest::ServicePrinter supervised_{root_};
};

TEST_F(ScanSessionSupervised, ServiceSessionAsksTheServiceForTheVersion)
{
    printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(true); });
    auto connection = supervised_.connect();
    const std::unique_ptr<ScanSession> session = ScanSession::build(connection.get());
    ASSERT_NE(dynamic_cast<SrvScanSession*>(session.get()), nullptr);

    struct Case
    {
        ServiceAnswer answer;
        const char* version;
    };
    const Case cases[] = {
        {ServiceAnswer::result("2.0.7"), "2.0.7"},
        {ServiceAnswer::result(""), ""},
        {ServiceAnswer::error(-32601, "(E) Method not found"), ""},
        {ServiceAnswer::hangUp(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        service().clearRequests();
        service().answer("SCAN.Version", c.answer);
        EXPECT_EQ(session->firmwareVersion(), c.version);
        const auto asked = service().requests("SCAN.Version");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].param("device"), srvtest::ServicePrinter::kPrinter);
    }
}

TEST_F(ScanSessionSupervised, PrinterInformationTakesTheScannerVersionFromTheService)
{
    service().answer("SCAN.Version", ServiceAnswer::result("2.0.7"));
    printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(true); });
    auto connection = supervised_.connect();
    nuvara::PrinterInfo info;
    EXPECT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0) << logText();
    EXPECT_EQ(info.firmwareVersion, "5.1.14");
    EXPECT_EQ(info.scannerFwVersion, "2.0.7");

    // A failed identity command ends the chain, not the scanner's step.
    printer().faultOn("Rfv", Fault::reset());
    nuvara::PrinterInfo failed;
    EXPECT_LT(connection->getInfo(&failed, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(failed.serialNumber, "");
    EXPECT_EQ(failed.scannerFwVersion, "2.0.7");
    EXPECT_EQ(service().requestCount("SCAN.Version"), 2u);

    // Without a scanner the service is not asked.
    printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(false); });
    clock_.advance(std::chrono::milliseconds(250)); // past the cached status
    nuvara::PrinterInfo plain;
    EXPECT_EQ(connection->getInfo(&plain, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(plain.scannerFwVersion, "");
    EXPECT_EQ(service().requestCount("SCAN.Version"), 2u);
}

// The seam for tests: while a maker is set, it makes the session of a
// printer with a scanner, on the direct and the supervised path alike.
TEST_F(ScanSessionDirect, TestMakerReplacesTheSessionWhileSet)
{
    printer().setReply("Rscan", "E 12 345 6");
    auto connection = connect();
    {
        nuvtest::ScannerDouble scanner;
        scanner.script().setImages({'F', '1'}, {'B'});
        printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(false); });
        clock_.advance(std::chrono::milliseconds(250));
        EXPECT_EQ(ScanSession::build(connection.get()), nullptr);
        EXPECT_EQ(scanner.script().sessions(), 0);

        printer().update([](nuvemu::PrinterState& s) { s.status = withScanner(true); });
        clock_.advance(std::chrono::milliseconds(250));
        const std::unique_ptr<ScanSession> session = ScanSession::build(connection.get());
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(dynamic_cast<PelidorScanSession*>(session.get()), nullptr);
        EXPECT_EQ(scanner.script().sessions(), 1);
        // The card options still come from the printer.
        EXPECT_EQ(session->_Sscan(), "Sscan;12;345;6");
        ASSERT_TRUE(session->acquireImage());
        std::size_t size = 0;
        ASSERT_TRUE(session->image(NUVARA_SCAN_IMAGE_TOP, nullptr, &size));
        EXPECT_EQ(size, 2u);

        ScanSession::setMakerForTests([](nuvara::Connection&) { return std::unique_ptr<ScanSession>(); });
        EXPECT_EQ(ScanSession::build(connection.get()), nullptr);
    }
    const std::unique_ptr<ScanSession> local = ScanSession::build(connection.get());
    EXPECT_NE(dynamic_cast<PelidorScanSession*>(local.get()), nullptr);
}
