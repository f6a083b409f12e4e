// The Montaro channels: the channel factory, the TCP channel (one request
// per connection, reads that end at a full buffer or at the printer's
// close, reservation bytes) and the USB channel on the USB test device.

#include "com/usb/MtarUsbConnectionIo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/io/MtarIpConnectionIo.h>

#include "EmulatorIoSupport.h"
#include "MtarTestSupport.h"
#include "StatusTestSupport.h"
#include "UsbTestSupport.h"

#include "nuvemu/PrinterProfile.h"

#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <cstring>

using mtartest::ScriptedPrinter;
using nuvara::MtarConnection;
using nuvara::MtarConnectionIo;
using nuvara::MtarIpConnectionIo;
using nuvara::MtarUsbConnectionIo;
using Answer = ScriptedPrinter::Answer;

namespace {

const std::string kStatusGet1 = mtartest::header('T', 1);

class MtarIo : public statustest::LogCapture
{
protected:
    static std::unique_ptr<MtarIpConnectionIo> openedIo(const std::string& uri)
    {
        auto io = std::make_unique<MtarIpConnectionIo>(uri);
        EXPECT_TRUE(io->ioOpen());
        return io;
    }
};

} // namespace

TEST(MtarConnectionIoBuild, TheSchemeChoosesTheTransport)
{
    struct Case
    {
        const char* uri;
        enum
        {
            None,
            Ip,
            Usb
        } kind;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"socket://127.0.0.1", Case::Ip, "127.0.0.1", 9100},
        {"socket://127.0.0.1:9321", Case::Ip, "127.0.0.1", 9321},
        {"socket://10.1.2.3:9100?type=montaro", Case::Ip, "10.1.2.3", 9100},
        {"usb://Nuvara/Montaro?serial=MT000042", Case::Usb, "", 0},
        {"SOCKET://127.0.0.1", Case::None, "", 0},
        {"Usb://Nuvara/Montaro", Case::None, "", 0},
        {" socket://127.0.0.1", Case::None, "", 0},
        {"xusb://Nuvara/Montaro", Case::None, "", 0},
        {"model://Montaro", Case::None, "", 0},
        {"", Case::None, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        std::unique_ptr<MtarConnectionIo> io = MtarConnectionIo::build(c.uri);
        if (c.kind == Case::None) {
            EXPECT_EQ(io, nullptr);
            continue;
        }
        ASSERT_NE(io, nullptr);
        EXPECT_EQ(io->name(), c.uri);
        EXPECT_EQ(io->uri(), c.uri);
        EXPECT_EQ(io->mark(), NUVARA_MARK_NUVARA);
        EXPECT_EQ(io->model(), NUVARA_MODEL_MONTARO);
        EXPECT_EQ(io->ioSupportedFeatures(), std::make_pair(false, true));
        EXPECT_FALSE(io->ioIsOpen());
        if (c.kind == Case::Ip) {
            auto* ip = dynamic_cast<MtarIpConnectionIo*>(io.get());
            ASSERT_NE(ip, nullptr);
            EXPECT_EQ(io->linkType(), NUVARA_LINK_NETWORK);
            EXPECT_EQ(ip->host(), c.host);
            EXPECT_EQ(ip->port(), c.port);
        } else {
            EXPECT_NE(dynamic_cast<MtarUsbConnectionIo*>(io.get()), nullptr);
            EXPECT_EQ(io->linkType(), NUVARA_LINK_USB);
        }
    }
}

TEST(MtarConnectionIoBuild, SessionManagementIsOnlyStored)
{
    MtarIpConnectionIo io("socket://127.0.0.1:1");
    EXPECT_TRUE(io.ioIsSessionManagementOn());
    io.ioSetSessionManagementOn(false, true);
    EXPECT_FALSE(io.ioIsSessionManagementOn());
    io.ioSetSessionManagementOn(true, false);
    EXPECT_TRUE(io.ioIsSessionManagementOn());
}

TEST_F(MtarIo, AHostNameDoesNotConnect)
{
    nuvemu::Emulator emu;
    const std::string uri = "socket://localhost:" + std::to_string(emu.port());
    MtarIpConnectionIo io(uri);
    EXPECT_FALSE(io.ioOpen());
    EXPECT_FALSE(io.ioIsOpen());
    EXPECT_TRUE(logged("Error|Error opening device " + uri + ". errno=22:Invalid argument")) << logText();
    EXPECT_TRUE(emu.printer().exchanges().empty());
}

TEST_F(MtarIo, ARefusedConnectIsAnOpenError)
{
    nuvtest::DeadPort dead(nuvtest::DeadPort::Kind::Refusing);
    MtarIpConnectionIo io(dead.uri());
    EXPECT_FALSE(io.ioOpen());
    EXPECT_TRUE(logged("Error|Error opening device " + dead.uri() + ". errno=111:Connection refused"))
        << logText();
    // Neither a read nor a write reaches anything.
    char buffer[6] = {};
    EXPECT_EQ(io.ioRead(buffer, sizeof buffer, 100), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(io.ioWrite(kStatusGet1.data(), kStatusGet1.size(), 100), -1);
}

TEST_F(MtarIo, AHeaderInTwoPiecesIsOneReply)
{
    ScriptedPrinter printer(
        {Answer{{"\x1C\x54", mtartest::bytes({0, 0, 0, 1}), "\x11"}, std::chrono::milliseconds(50)}});
    auto io = openedIo(printer.uri());
    ASSERT_EQ(io->ioWrite(kStatusGet1.data(), kStatusGet1.size(), 5000), 6);
    char reply[6] = {};
    EXPECT_EQ(io->ioRead(reply, sizeof reply, 5000), 6);
    EXPECT_EQ(std::string(reply, 6), mtartest::header('T', 1));
    char data = 0;
    EXPECT_EQ(io->ioRead(&data, 1, 5000), 1);
    EXPECT_EQ(data, '\x11');
    EXPECT_EQ(printer.requests(), std::vector<std::string>{kStatusGet1});
}

TEST_F(MtarIo, AFullBufferEndsTheReadWhileTheShorterReplyWaitsForTheClose)
{
    // Both connections stay open after their bytes.
    ScriptedPrinter printer({Answer{{mtartest::header('T', 1)}, {}, true}});
    auto io = openedIo(printer.uri());
    ASSERT_EQ(io->ioWrite(kStatusGet1.data(), kStatusGet1.size(), 5000), 6);
    char reply[16] = {};
    // Had the read waited for the close, it would have run out of time.
    EXPECT_EQ(io->ioRead(reply, 6, 3000), 6);

    // Asking for more than came: only the close would end the read, so the
    // time-out does; the channel is closed.
    EXPECT_EQ(io->ioRead(reply, sizeof reply, 300), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_FALSE(io->ioIsOpen());
    EXPECT_TRUE(logged("Error|read: recv() error errno=11:Resource temporarily unavailable")) << logText();
}

TEST_F(MtarIo, EachRequestTravelsOnAConnectionOfItsOwn)
{
    const std::string answer = mtartest::header('T', 1) + "\x11";
    ScriptedPrinter printer({Answer{{answer}}, Answer{{answer}}, Answer{{mtartest::header('S', 0)}}});
    auto connection = mtartest::connectTo(printer.uri());
    char data[32] = {};
    unsigned long replied = 0;
    EXPECT_TRUE(connection->getRequest(MtarConnection::kGetStatusInfoCmd, 1, data, &replied));
    EXPECT_TRUE(connection->isOpen());
    EXPECT_TRUE(connection->getRequest(MtarConnection::kGetStatusInfoCmd, 1, data, &replied));
    // A request written in two pieces before the read is still one request.
    ASSERT_EQ(connection->write("\x1C\x53", 2, 1000), 2);
    ASSERT_EQ(connection->write(mtartest::bytes({0, 0, 0, 0}).data(), 4, 1000), 4);
    char reply[6] = {};
    EXPECT_EQ(connection->read(reply, sizeof reply, 5000), 6);
    EXPECT_EQ(printer.requests(),
              (std::vector<std::string>{kStatusGet1, kStatusGet1, mtartest::header('S', 0)}));
}

TEST_F(MtarIo, ASendAfterThePrinterWentAwayFailsWithoutASignal)
{
    // The reset comes once the client is surely connected.
    ScriptedPrinter printer({Answer{{}, std::chrono::milliseconds(300), false, true}});
    auto io = openedIo(printer.uri());
    ASSERT_TRUE(printer.waitUntilPlayed(std::chrono::seconds(5)));
    // The first sends may still be taken by the system; the reset comes back
    // on one of them, and the process must not get SIGPIPE for the next.
    int rc = 0;
    for (int i = 0; i < 200 && rc >= 0; ++i) {
        rc = io->ioWrite(kStatusGet1.data(), kStatusGet1.size(), 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(rc, -1);
    // The dead connection is given up, so that the next open makes a new one
    // instead of every later request failing on it.
    EXPECT_FALSE(io->ioIsOpen());
    EXPECT_EQ(io->ioWrite(kStatusGet1.data(), kStatusGet1.size(), 1000), -1);
}

TEST_F(MtarIo, SendCommandFailures)
{
    // The short form never sends.
    ScriptedPrinter printer({Answer{{mtartest::header('P', 0)}, {}, true}});
    {
        auto io = openedIo(printer.uri());
        char reply[8] = {};
        EXPECT_EQ(io->ioSendCommand("\x1C", reply, sizeof reply, 1000), -1);
        EXPECT_TRUE(logged("Error|can't use the short form of sendCommand() with Montaro printers"))
            << logText();
        EXPECT_EQ(io->ioSendCommand(kStatusGet1.data(), kStatusGet1.size(), nullptr, 6, 1000), -1);
        EXPECT_EQ(io->ioSendCommand(kStatusGet1.data(), kStatusGet1.size(), reply, 0, 1000), -1);
        EXPECT_TRUE(logged("Error|sendCommand: bad arguments, rep=NULL or repMaxSize <= 0")) << logText();

        // A reply shorter than the buffer and a printer that keeps the
        // connection: the read fails.
        EXPECT_EQ(io->ioSendCommand(kStatusGet1.data(), kStatusGet1.size(), reply, sizeof reply, 300), -1);
        EXPECT_TRUE(logged("Error|sendCommand: read error, n=-60")) << logText();
        // The channel is closed now: the write fails.
        EXPECT_EQ(io->ioSendCommand(kStatusGet1.data(), kStatusGet1.size(), reply, sizeof reply, 300), -1);
        EXPECT_TRUE(logged("Error|sendCommand: write error, cmdSize=6 n=-1")) << logText();
    }
    EXPECT_EQ(printer.requests(), std::vector<std::string>{kStatusGet1});
}

TEST_F(MtarIo, ReservationBytesOverTcp)
{
    nuvemu::Emulator emu;
    mtartest::makeMontaro(emu);
    auto io = openedIo(emu.uri());
    EXPECT_EQ(io->ioReservePrinter(0, 5000, false), 0);
    EXPECT_TRUE(emu.printer().state().montaro.reserved);
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
    EXPECT_FALSE(emu.printer().state().montaro.reserved);

    const auto exchanges = emu.printer().exchanges();
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].received, mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 1}));
    EXPECT_EQ(exchanges[0].sent, mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 2}));
    EXPECT_EQ(exchanges[1].received, mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 2}));
    EXPECT_EQ(exchanges[1].sent, mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(logged("Debug|reservePrinter: n=6")) << logText();
    EXPECT_TRUE(logged("Debug|n=6")) << logText();
}

TEST_F(MtarIo, ReservationAnswersOtherThanTheExpectedOneFail)
{
    const std::string head = mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1});
    struct Case
    {
        const char* what;
        std::string answer;
        bool reserve;
        int rc;
    };
    const Case cases[] = {
        {"reserved", head + "\x02", true, 0},
        {"released", head + "\x01", false, 0},
        {"the release answer to a reservation", head + "\x01", true, -1},
        {"the reservation answer to a release", head + "\x02", false, -1},
        {"a header without its byte", head, true, -1},
        {"a refusal with length 0", mtartest::header('=', 0), true, -1},
        {"another letter", mtartest::bytes({0x1C, 0x50, 0, 0, 0, 1, 2}), true, -1},
        {"a cut header", head.substr(0, 4), false, -1},
        {"nothing", "", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrinter printer({Answer{{c.answer}}});
        auto io = openedIo(printer.uri());
        EXPECT_EQ(c.reserve ? io->ioReservePrinter(0, 0, false) : io->ioReleasePrinter(false), c.rc);
    }
}

TEST_F(MtarIo, OverUsbNothingIsSentForTheReservationAndRequestsWork)
{
    nuvemu::Printer printer(nuvemu::PrinterProfile::loadNamed("montaro"));
    usbtest::UsbBench bench(printer);
    const std::string uri = "usb://Nuvara/Montaro?serial=MT000042";
    auto io = std::make_unique<MtarUsbConnectionIo>(uri, bench.bus, bench.printing);
    EXPECT_EQ(io->name(), uri);
    ASSERT_TRUE(io->ioOpen());
    EXPECT_TRUE(io->ioIsOpen());
    EXPECT_EQ(io->ioReservePrinter(0, 5000, false), 0);
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
    EXPECT_TRUE(printer.exchanges().empty());

    // A get and a set request on the same opened channel.
    auto connection = MtarConnection::build(std::move(io));
    nuvara::MtarStatusInfo status{};
    EXPECT_TRUE(connection->getPrinterStatusInfo(&status));
    EXPECT_EQ(status.state, 0x11);
    EXPECT_TRUE(connection->setDebowing(NUVARA_FACE_BACK, 9));
    EXPECT_EQ(printer.state().montaro.ribbonFilmCard[6], 9);
    EXPECT_EQ(connection->getDebowing(NUVARA_FACE_BACK), 9);
    EXPECT_EQ(mtartest::lettersOf(printer.exchanges()), "Tpop");
    connection->close();
    EXPECT_FALSE(connection->isOpen());
}

// Inside the service, while CUPS runs a job on the printer's queue, only the
// service's own work talks to the printer over USB, and only while the queue
// hands its jobs to the service's back end (the job waits for that work);
// another program's client is kept off, as everyone is while the queue
// prints straight to the printer.
TEST_F(MtarIo, OverUsbOnlyTheServicesOwnWorkGetsPastItsOwnJob)
{
    nuvtest::ManualClock clock; // the refused requests' waits for the job
    usbtest::InService inService;
    const std::string uri = "usb://Nuvara/Montaro?serial=MT000042";
    const struct
    {
        const char* what;
        bool throughService;
        bool owned;
        bool answered;
    } cases[] = {
        {"the service's queue, the service's own work", true, true, true},
        {"the service's queue, another program's client", true, false, false},
        {"a queue printing straight to the printer, the service's own work", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nuvemu::Printer printer(nuvemu::PrinterProfile::loadNamed("montaro"));
        usbtest::UsbBench bench(printer);
        bench.printing->addQueue("Montaro", (c.throughService ? "nuvsrv:/" : "") + uri);
        bench.printing->setPrinting("Montaro", true);
        auto io = std::make_unique<MtarUsbConnectionIo>(uri, bench.bus, bench.printing);
        io->ioSetServiceQueueJobsOwned(c.owned);
        EXPECT_EQ(io->ioOpen(), c.answered);
        auto connection = MtarConnection::build(std::move(io));
        nuvara::MtarStatusInfo status{};
        EXPECT_EQ(connection->getPrinterStatusInfo(&status), c.answered);
        EXPECT_EQ(mtartest::lettersOf(printer.exchanges()), c.answered ? "T" : "");
        EXPECT_EQ(bench.device->openCount(), c.answered ? 1 : 0);
    }
}

// A real printer sends the reply header and its data in one packet: a
// header-sized transfer would overflow, so the channel reads whole packets
// and hands the data out of what it kept.
TEST_F(MtarIo, OverUsbAReplyInOnePacketIsReadWhole)
{
    nuvemu::Printer printer(nuvemu::PrinterProfile::loadNamed("montaro"));
    usbtest::UsbBench bench(printer);
    bench.device->answerInWholePackets(true);
    auto io = std::make_unique<MtarUsbConnectionIo>("usb://Nuvara/Montaro?serial=MT000042", bench.bus,
                                                    bench.printing);
    ASSERT_TRUE(io->ioOpen());
    auto connection = MtarConnection::build(std::move(io));
    for (int round = 0; round < 2; ++round) {
        nuvara::MtarStatusInfo status{};
        EXPECT_TRUE(connection->getPrinterStatusInfo(&status)) << round;
        EXPECT_EQ(status.state, 0x11) << round;
    }
    nuvara::MtarSystemInfo system{};
    EXPECT_TRUE(connection->getPrinterSystemInfo(&system));
    EXPECT_EQ(mtartest::lettersOf(printer.exchanges()), "TTY");
}

// Two connections of one program to one USB printer (the manager's request
// threads) share its pair of endpoints. A request is a header, maybe data,
// and a reply read in pieces; another connection's request never comes
// between them, so neither takes the other's reply, whole packets included.
TEST_F(MtarIo, OverUsbAnotherConnectionNeverTakesARequestsReply)
{
    using Use = bool (*)(MtarConnection&); // one request; false when it went wrong
    const Use readsStatus = [](MtarConnection& c) {
        nuvara::MtarStatusInfo status{};
        return c.getPrinterStatusInfo(&status) && status.state == 0x11;
    };
    const Use readsSystem = [](MtarConnection& c) {
        nuvara::MtarSystemInfo system{};
        return c.getPrinterSystemInfo(&system);
    };
    const Use setsDebowing = [](MtarConnection& c) { return c.setDebowing(NUVARA_FACE_BACK, 9); };
    const struct
    {
        const char* what;
        Use mine;
        Use other;
        bool wholePackets;
    } cases[] = {
        {"system records, the other reading the status", readsSystem, readsStatus, false},
        {"system records in whole packets, the other reading the status", readsSystem, readsStatus, true},
        {"settings written back, the other reading the status", setsDebowing, readsStatus, false},
    };
    const std::string uri = "usb://Nuvara/Montaro?serial=MT000042";
    for (const auto& c : cases) {
        nuvemu::Printer printer(nuvemu::PrinterProfile::loadNamed("montaro"));
        usbtest::UsbBench bench(printer);
        bench.device->answerInWholePackets(c.wholePackets);
        auto open = [&] {
            auto io = std::make_unique<MtarUsbConnectionIo>(uri, bench.bus, bench.printing);
            EXPECT_TRUE(io->ioOpen());
            return MtarConnection::build(std::move(io));
        };
        auto first = open();
        auto second = open();
        constexpr int kTimes = 5;
        const usbtest::SideBySide run =
            usbtest::sideBySide([&] { return c.mine(*first); }, kTimes, [&] { return c.other(*second); });
        EXPECT_EQ(run.mineWrong, 0) << c.what << ", out of " << kTimes;
        EXPECT_EQ(run.otherWrong, 0) << c.what << ": the other connection's, out of " << run.otherUses;
    }
}
