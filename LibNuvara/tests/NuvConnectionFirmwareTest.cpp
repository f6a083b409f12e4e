#include "ConnectionTestSupport.h"
#include "ServicePrinterSupport.h"

#include "nuvemu/FirmwareDownload.h"
#include "nuvtest/ManualClock.h"
#include <nuvara/c/nuvara_rc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ostream>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<char>;

// A printer firmware file with the new header and this version.
Bytes printerFirmware(unsigned short a, unsigned short b, unsigned short c, std::size_t size = 64)
{
    Bytes file(size, 'F');
    const unsigned short v[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        file[15 + 2 * i] = static_cast<char>(v[i] & 0xFF);
        file[16 + 2 * i] = static_cast<char>(v[i] >> 8);
    }
    return file;
}

class NuvConnectionFirmwareTest : public conntest::EmulatorConnection
{
protected:
    // The emulated download; with `awaitRestart`, the update's first pause
    // after the download lasts until the printer's restart is over.
    nuvemu::FirmwareDownload& addDownload(nuvemu::FirmwareDownload::Options options = {},
                                          bool awaitRestart = true)
    {
        if (awaitRestart) {
            holdPauseForRestart(options.restart);
        }
        auto download = std::make_unique<nuvemu::FirmwareDownload>(std::move(options));
        nuvemu::FirmwareDownload& ref = *download;
        printer().addProtocol(std::move(download));
        return ref;
    }

    void TearDown() override
    {
        printer().setObserver({});
        EmulatorConnection::TearDown();
    }

    // The emulated printer restarts in real time after a download while the
    // update's waits run on clock_: the update's first pause after the
    // download is held until the restart of `restart` is over.
    void holdPauseForRestart(std::chrono::milliseconds restart)
    {
        printer().setObserver([this, restart](const nuvemu::Exchange& exchange, const nuvemu::PrinterState&) {
            if (nuvemu::FirmwareDownload::isDownload(exchange.received) && !held_.exchange(true)) {
                const auto back = std::chrono::steady_clock::now() + restart + 20ms;
                clock_.at(clock_.time() + 1ms, [back] { std::this_thread::sleep_until(back); });
            }
        });
    }

    std::atomic<bool> held_{false};
};

} // namespace

TEST_F(NuvConnectionFirmwareTest, TooSmallOrNoFileSendsNothing)
{
    auto connection = connect();
    const std::size_t before = printer().exchangeCount();
    const Bytes file(19, 'x');
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 1000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->firmwareUpdate(nullptr, 100, 1000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(printer().exchangeCount(), before);
    EXPECT_TRUE(logged("Error|File is too small to be a valid firmware update")) << logText();
}

TEST_F(NuvConnectionFirmwareTest, UpdateFollowsRestartUntilVersionMatches)
{
    nuvemu::FirmwareDownload& download = addDownload();
    auto connection = connect();
    const Bytes file = printerFirmware(6, 1, 2);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), 0) << logText();
    EXPECT_EQ(download.downloads(), 1);
    EXPECT_EQ(download.lastFile(), std::string(file.begin(), file.end()));
    EXPECT_EQ(printer().state().firmwareVersion, "6.1.2");
    EXPECT_EQ(printer().state().status.inf & nuvemu::FirmwareDownload::kInfUpdatingFirmware, 0u);
    EXPECT_EQ(sent().back(), "Rfv");
    EXPECT_TRUE(logged("Debug|[FwUpdate] update finished (rc=0)")) << logText();
}

TEST_F(NuvConnectionFirmwareTest, PathFormReadsTheFile)
{
    nuvemu::FirmwareDownload& download = addDownload();
    auto connection = connect();
    const Bytes file = printerFirmware(7, 0, 1);
    const std::string path = root_.real("/tmp/fw.bin");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    nuvara::Connection& base = *connection;
    EXPECT_EQ(base.firmwareUpdate(path, 20000), 0) << logText();
    EXPECT_EQ(download.downloads(), 1);
    EXPECT_EQ(base.firmwareUpdate(root_.real("/tmp/missing.bin"), 1000), -1);
}

// The whole version reply is compared: a version text of more than seven
// characters is not cut into a refusal.
TEST_F(NuvConnectionFirmwareTest, LongVersionIsAccepted)
{
    addDownload();
    auto connection = connect();
    const Bytes file = printerFirmware(10000, 20000, 30000);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), 0) << logText();
    EXPECT_EQ(printer().state().firmwareVersion, "10000.20000.30000");
}

TEST_F(NuvConnectionFirmwareTest, OtherVersionIsRefused)
{
    nuvemu::FirmwareDownload::Options options;
    options.reportedVersion = "5.1.14";
    addDownload(options);
    auto connection = connect();
    const Bytes file = printerFirmware(6, 1, 2);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), NUVARA_RC_EPARAMS);
    EXPECT_TRUE(logged("Error|firmware not accepted by device")) << logText();
}

TEST_F(NuvConnectionFirmwareTest, OkReplyIsAskedAgain)
{
    addDownload();
    std::atomic<int> asked{0};
    printer().setHandler("Rfv", [&asked](const std::string&, nuvemu::PrinterState& s) {
        return ++asked == 1 ? std::string("OK") : s.firmwareVersion;
    });
    auto connection = connect();
    const Bytes file = printerFirmware(6, 1, 2);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), 0) << logText();
    EXPECT_EQ(asked.load(), 2);
}

TEST_F(NuvConnectionFirmwareTest, RestartPastTheDeadlineTimesOut)
{
    nuvemu::FirmwareDownload::Options options;
    options.restart = 60s;
    addDownload(options, false);
    auto connection = connect();
    const Bytes file = printerFirmware(6, 1, 2);
    const auto start = clock_.time();
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 1500), NUVARA_RC_ETIMEOUT);
    // Given up at the deadline, after at most one more pause of the follow-up.
    EXPECT_GE(clock_.time() - start, 1500ms);
    EXPECT_LE(clock_.time() - start, 1500ms + 250ms);
}

// Another session holds the printer for a while: the write is tried again,
// with pauses, until the printer is free.
TEST_F(NuvConnectionFirmwareTest, BusyPrinterIsWaitedFor)
{
    nuvemu::FirmwareDownload& download = addDownload();
    auto connection = connect();
    printer().holdSession(4321, 0);
    std::atomic<int> downloadsWhileHeld{-1};
    clock_.at(clock_.time() + 800ms, [this, &download, &downloadsWhileHeld] {
        downloadsWhileHeld = download.downloads();
        printer().releaseSession();
    });
    const Bytes file = printerFirmware(6, 1, 2);
    const int rc = connection->firmwareUpdate(file.data(), file.size(), 20000);
    EXPECT_EQ(downloadsWhileHeld.load(), 0);
    EXPECT_EQ(rc, 0) << logText();
    EXPECT_EQ(download.downloads(), 1);
}

// The emulator takes only a sound download: size, separators, checksum, CR.
TEST(FirmwareDownloadFraming, EmulatorChecksTheFrame)
{
    const std::string good = std::string("\x1b"
                                         "Df;3;ABC;") +
                             '\x40' + "\r";
    struct Case
    {
        std::string request;
        bool sound;
    };
    const Case cases[] = {
        {good, true},
        {good + std::string(1, '\0'), true},
        {std::string("\x1b"
                     "Df;3;ABC;") +
             '\x41' + "\r",
         false}, // checksum
        {std::string("\x1b"
                     "Df;3;ABC;") +
             '\x40',
         false}, // no CR
        {std::string("\x1b"
                     "Df;3;ABC,") +
             '\x40' + "\r",
         false}, // separator
        {std::string("\x1b"
                     "Df;4;ABC;") +
             '\x40' + "\r",
         false}, // size too large
        {std::string("\x1b"
                     "Df;2;ABC;") +
             '\x40' + "\r",
         false}, // size too small
        {std::string("\x1b"
                     "Df;;ABC;") +
             '\x40' + "\r",
         false}, // no size
    };
    for (const Case& c : cases) {
        std::string file;
        EXPECT_EQ(nuvemu::FirmwareDownload::parse(c.request, &file), c.sound);
        if (c.sound) {
            EXPECT_EQ(file, "ABC");
        }
    }
}

// Display firmware and packages: the download's reply, the restart, then
// "Clcd;Rck" against the file's expected values.
struct DisplayCase
{
    const char* tag;
    const char* reply;
    int rc;
};

// Names the case by its contents rather than by the bytes of its pointers.
void PrintTo(const DisplayCase& c, std::ostream* out)
{
    *out << '"' << c.tag << "\" replying \"" << c.reply << '"';
}

class NuvConnectionFirmwareDisplayTest : public NuvConnectionFirmwareTest,
                                         public ::testing::WithParamInterface<DisplayCase>
{
};

TEST_P(NuvConnectionFirmwareDisplayTest, ChecksTheDisplayVersion)
{
    const DisplayCase& c = GetParam();
    nuvemu::FirmwareDownload::Options options;
    options.downloadReply = "OK";
    nuvemu::FirmwareDownload& download = addDownload(options);
    printer().setReply("Clcd;Rck", c.reply);
    auto connection = connect();
    // 40 bytes: the first value at 14 (display firmware) or 18 (package),
    // a package's second value at 18 + 36 / 2 = 36.
    Bytes file(40, 0);
    std::memcpy(file.data(), c.tag, std::strlen(c.tag));
    const std::size_t first = std::strlen(c.tag) == 7 ? 14 : 18;
    file[first] = 0x01;
    file[first + 1] = static_cast<char>(0xAB);
    file[36] = 0x0C;
    file[37] = static_cast<char>(0xDE);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), c.rc) << logText();
    EXPECT_EQ(download.downloads(), 1);
    EXPECT_EQ(sent().back(), "Clcd;Rck");
    EXPECT_EQ(logged("Error|LCD firmware not accepted by device"), c.rc != 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NuvConnectionFirmwareDisplayTest,
                         ::testing::Values(DisplayCase{"lcd;VEZ", "01AB", 0},
                                           // a display firmware has no second value
                                           DisplayCase{"lcd;VEZ", "0CDE", NUVARA_RC_EPARAMS},
                                           DisplayCase{"pkg;lcd;VEZ", "01AB", 0},
                                           DisplayCase{"pkg;lcd;VEZ", "0CDE", 0},
                                           DisplayCase{"pkg;lcd;VEZ", "9999", NUVARA_RC_EPARAMS}));

// A boot loader (model 52) has no version to check: entering the update is
// enough.
TEST_F(NuvConnectionFirmwareTest, BootLoaderEndsWithoutVersionCheck)
{
    nuvemu::FirmwareDownload::Options options;
    options.reportedVersion = "0.0.0";
    addDownload(options);
    auto connection = connect();
    io_->ioSetMarkModel(io_->mark(), static_cast<nuvara_model_e>(52));
    const Bytes file = printerFirmware(6, 1, 2);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), 0) << logText();
    const std::vector<std::string> commands = sent();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Rfv"), 0);
}

// ------------------------------------------------ the update through the service

namespace {

// A laminator module firmware file: its check reply is the big-endian number
// at offset 14 in four hexadecimal digits (0x01 0xAB: "01AB").
Bytes laminatorFirmware()
{
    Bytes file(64, 'L');
    const char tag[] = "L01;VEZ";
    std::copy(tag, tag + 7, file.begin());
    file[14] = 0x01;
    file[15] = static_cast<char>(0xAB);
    return file;
}

} // namespace

class NuvConnectionFirmwareSrvTest : public statustest::LogCapture
{
protected:
    nuvemu::FirmwareDownload& addDownload()
    {
        auto download = std::make_unique<nuvemu::FirmwareDownload>();
        nuvemu::FirmwareDownload& ref = *download;
        supervised_.printer().addProtocol(std::move(download));
        return ref;
    }
    nuvemu::Printer& printer() { return supervised_.printer(); }
    nuvtest::ServiceStandIn& service() { return supervised_.service(); }

    nuvtest::TestRoot root_{"nuvfwsrv"};
    srvtest::ServicePrinter supervised_{root_};
};

TEST_F(NuvConnectionFirmwareSrvTest, PrinterSeenOffBySendsNothing)
{
    nuvemu::FirmwareDownload& download = addDownload();
    service().answer("SUPERVISION.GetState", srvtest::ServiceAnswer::result("OFF,PRINTER_OFFLINE"));
    auto connection = supervised_.connect();
    const Bytes file = printerFirmware(6, 1, 2);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), NUVARA_RC_PRINTER_ENOCOM);
    // Only the channel's model identification reached the printer.
    EXPECT_EQ(conntest::printerCommands(supervised_.commands()), std::vector<std::string>{});
    EXPECT_EQ(download.downloads(), 0);
}

TEST_F(NuvConnectionFirmwareSrvTest, UpdateGoesThroughTheServiceAndChecksTheVersion)
{
    nuvemu::FirmwareDownload& download = addDownload();
    auto connection = supervised_.connect();
    const Bytes file = printerFirmware(6, 1, 2);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), 0) << logText();
    EXPECT_EQ(download.downloads(), 1);
    EXPECT_EQ(download.lastFile(), std::string(file.begin(), file.end()));
    EXPECT_EQ(printer().state().firmwareVersion, "6.1.2");
    EXPECT_EQ(supervised_.commands().back(), "Rfv"); // printer firmware: no laminator prefix
    EXPECT_GE(service().requestCount("SUPERVISION.GetState"), 1u);
}

// The service may lose the write's reply because the printer already went
// down to flash: the update goes on once the service sees it off.
TEST_F(NuvConnectionFirmwareSrvTest, LostWriteOfAPrinterThatWentDownIsFollowed)
{
    nuvemu::FirmwareDownload& download = addDownload();
    service().handle("CMD.SendCommand", [this](const srvtest::ServiceRequest& request) {
        const bool isDownload = srvtest::ServicePrinter::commandOf(request).rfind("\x1b"
                                                                                  "Df;",
                                                                                  0) == 0;
        const srvtest::ServiceAnswer carried = supervised_.forward(request);
        return isDownload ? srvtest::ServiceAnswer::error(1200, "printer not responding") : carried;
    });
    auto connection = supervised_.connect();
    const Bytes file = printerFirmware(6, 1, 2);
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), 0) << logText();
    EXPECT_EQ(download.downloads(), 1);
    EXPECT_EQ(printer().state().firmwareVersion, "6.1.2");
    EXPECT_GE(service().requestCount("SUPERVISION.GetState"), 2u); // before the write and in the watch
}

// A failed write of a printer that stays up is the write's failure, once the
// 2000 ms watch of the printer's state is over.
TEST_F(NuvConnectionFirmwareSrvTest, FailedWriteOfAPrinterThatStaysUpIsReturned)
{
    nuvemu::FirmwareDownload& download = addDownload();
    service().answer("CMD.SendCommand", srvtest::ServiceAnswer::error(1200, "printer not responding"));
    auto connection = supervised_.connect();
    const Bytes file = printerFirmware(6, 1, 2);
    nuvtest::ManualClock clock; // the watch's pauses pass at once
    const auto start = clock.time();
    EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), -1);
    const auto took = clock.time() - start;
    EXPECT_GE(took, 2000ms);
    EXPECT_LE(took, 2000ms + 250ms);
    EXPECT_GE(service().requestCount("SUPERVISION.GetState"), 8u); // every 250 ms
    EXPECT_EQ(download.downloads(), 0);
}

// Laminator firmware through the service is checked with the laminator's own
// "Rck", unless the printer is the laminator alone (CFG word 4 with the
// laminator flag).
TEST_F(NuvConnectionFirmwareSrvTest, LaminatorFirmwareIsCheckedThroughTheLaminator)
{
    struct Case
    {
        bool laminatorOnly;
        const char* check;
    };
    nuvemu::FirmwareDownload& download = addDownload();
    int downloads = 0;
    for (const Case& c : {Case{false, "Clam;1;Rck"}, Case{true, "Rck"}}) {
        SCOPED_TRACE(c.check);
        printer().clearRecord();
        printer().update([&c](nuvemu::PrinterState& s) {
            nuvara::NuvHwStatus status;
            status.set(NUVARA_CFG_LAMINATOR, true);
            s.status.cfg = c.laminatorOnly ? 4u : status.cfg() | 0x08520000u;
            s.status.ex = {status.ex1() | 0x80000000u, 0x80000000u, 0x80000000u, 0};
        });
        printer().setReply("Clam;1;Rck", "01AB");
        printer().setReply("Rck", "01AB");
        auto connection = supervised_.connect();
        const Bytes file = laminatorFirmware();
        EXPECT_EQ(connection->firmwareUpdate(file.data(), file.size(), 20000), 0) << logText();
        EXPECT_EQ(download.downloads(), ++downloads);
        EXPECT_EQ(supervised_.commands().back(), c.check);
    }
}
