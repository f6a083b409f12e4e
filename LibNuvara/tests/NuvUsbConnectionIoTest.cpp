// The text-protocol channel over USB, against the emulated USB printer: the
// same printer core as over TCP, the synchronisation modes, the double status
// read, time-outs, refused claims, devices that go away, and the resource
// store fallback inside the service while the printing system prints.

#include "com/usb/NuvUsbConnectionIo.h"
#include "com/usb/UsbConnection.h"
#include "com/usb/UsbContextRegistry.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/NuvResource.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>
#include <nuvara/com/usb/NuvServiceFlag.h>

#include "EmulatorIoSupport.h"
#include "UsbTestSupport.h"

#include "nuvemu/StatusBlock.h"

#include <nuvtest/ManualClock.h>
#include <nuvtest/ResourceServerStandIn.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using iotest::Clock;
using iotest::msSince;
using nuvara::NuvUsbConnectionIo;
using nuvemu::Fault;
using nuvemu::UsbTestDevice;
using nuvtest::ResourceServerStandIn;
using nuvtest::Status;
using usbtest::kCorvelQueue;
using usbtest::kCorvelUri;
using usbtest::UsbBench;

namespace {

using Bytes = std::vector<unsigned char>;

// ESC, the three letters and CR. The explicit length 5 keeps the literal's own NUL out, so tests
// that expect the NUL on the wire add it themselves.
const std::string kRfvFrame = std::string("\x1bRfv\r", 5);

// Session management is switched off so that a command goes out alone, without a reservation
// around it; tests that count commands or compare bytes rely on that. The result of ioOpen is not
// checked here.
std::unique_ptr<NuvUsbConnectionIo> openIo(UsbBench& bench, const std::string& uri = kCorvelUri)
{
    auto io = std::make_unique<NuvUsbConnectionIo>(uri, bench.bus, bench.printing);
    io->ioOpen();
    io->ioSetSessionManagementOn(false, false);
    return io;
}

// The command's reply text, or "<rc>" for a failure.
std::string command(nuvara::NuvConnectionIo& io, const char* text, int timeoutMs = 2000)
{
    char reply[1024];
    const int rc = io.ioSendCommand(text, reply, sizeof reply, timeoutMs);
    // The angle brackets keep a failure apart from any reply text: a time-out reads "<-7>". On
    // success the string ends at the first NUL, so whatever follows the text in the buffer is not
    // compared.
    return rc < 0 ? "<" + std::to_string(rc) + ">" : std::string(reply);
}

// Flattens the decoded status into ten values, so that it can be compared with the emulator's own
// type in one check. The order must be the same in both overloads; index 8 is the extension count.
std::vector<std::uint32_t> words(const nuvara::NuvHwStatus& status)
{
    return {status.cfg(),      status.inf(), status.war(),
            status.err(),      status.ex1(), status.ex2(),
            status.ex3(),      status.ex4(), static_cast<std::uint32_t>(status.extensionCount()),
            status.sessionId()};
}

// The session is a separate argument because the emulator keeps it outside its status words; it
// goes last, as in the overload above.
std::vector<std::uint32_t> words(const nuvemu::StatusWords& status, std::uint16_t session)
{
    return {status.cfg,   status.inf,   status.war,
            status.err,   status.ex[0], status.ex[1],
            status.ex[2], status.ex[3], static_cast<std::uint32_t>(status.extensionCount),
            session};
}

// The exchange of one transport that carried exactly this command.
std::optional<nuvemu::Exchange> exchangeOf(const nuvemu::Printer& printer, const std::string& transport,
                                           const std::string& text)
{
    // The first match wins, and an exchange that carried other commands besides this one does not
    // count. Callers must test the result before using it, since no match gives nullopt.
    for (const nuvemu::Exchange& exchange : printer.exchanges()) {
        if (exchange.transport == transport && exchange.commands() == std::vector<std::string>{text}) {
            return exchange;
        }
    }
    return std::nullopt;
}

// Builds a stored record: two 32-bit little-endian words, then the payload. The first word counts
// the 8 header bytes too, so a payload of one byte gives 9, written 09 00 00 00.
Bytes rawBundle(const std::string& payload)
{
    Bytes bundle;
    const auto total = static_cast<std::uint32_t>(payload.size() + 8);
    for (std::uint32_t value : {total, 16u}) {
        for (int shift = 0; shift < 32; shift += 8) {
            bundle.push_back(static_cast<unsigned char>(value >> shift));
        }
    }
    bundle.insert(bundle.end(), payload.begin(), payload.end());
    return bundle;
}

// The USB connection with its resource steps in reach.
class ProbeConnection : public nuvara::UsbConnection
{
public:
    using UsbConnection::deleteResource;
    using UsbConnection::readFromResources;
    using UsbConnection::UsbConnection;
    using UsbConnection::writeToResources;
};

} // namespace

TEST(NuvUsbConnectionIo, IdentityAndSynchroModes)
{
    UsbBench bench;
    NuvUsbConnectionIo io(kCorvelUri, bench.bus, bench.printing);
    EXPECT_EQ(io.name(), kCorvelUri);
    EXPECT_EQ(io.uri(), kCorvelUri);
    EXPECT_EQ(io.linkType(), NUVARA_LINK_USB);
    EXPECT_TRUE(io.ioIsUsb());
    EXPECT_EQ(io.ioSupportedFeatures(), std::make_pair(false, true));
    EXPECT_FALSE(io.ioIsOpen());
    // Constructing the channel must not touch the device; the link type, name and features are
    // known from the URI and the class alone.
    EXPECT_EQ(bench.device->openCount(), 0) << "nothing opened before ioOpen";
    EXPECT_TRUE(io.ioOpen());
    EXPECT_TRUE(io.ioIsOpen());
    // A request for 1 MiB is cut to the largest packet. The cap applies while the data goes over
    // USB; a test further down shows it lifted for parked data.
    EXPECT_EQ(io.ioWritePacketSize(1u << 20), nuvara::NuvConnectionIo::kMaxPacketSize);

    // Brisca printers clear the reply buffer, the others wait 50 ms; with the
    // force-clear switch on, every model clears.
    EXPECT_FALSE(io.ioIsForceClearPrinterUsbBufferOn());
    for (const nuvara::Device::ModelRow& row : nuvara::Device::modelTable()) {
        io.ioSetMarkModel(row.mark, row.model);
        // The previous row left the switch on, so it is turned off again before the model's own
        // mode is read.
        io.ioSetForceClearPrinterUsbBuffer(false);
        const bool brisca = (row.attributes & nuvara::device::BRISCA) != 0;
        EXPECT_EQ(io.ioGetSynchroMode(), brisca ? 1 : 2) << row.fullName;
        io.ioSetForceClearPrinterUsbBuffer(true);
        EXPECT_TRUE(io.ioIsForceClearPrinterUsbBufferOn());
        EXPECT_EQ(io.ioGetSynchroMode(), 1) << row.fullName;
    }
    io.ioClose();
    EXPECT_FALSE(io.ioIsOpen());
    EXPECT_EQ(bench.device->openHandles(), 0);
}

TEST(NuvUsbConnectionIo, CommandsTravelOverTheDevice)
{
    UsbBench bench;
    auto io = openIo(bench);
    EXPECT_EQ(command(*io, "Rfv"), "5.1.14");
    // The NUL after the CR belongs to what the printer receives, which makes six bytes for this
    // command, not five.
    EXPECT_EQ(bench.device->received(), kRfvFrame + std::string(1, '\0')) << "the frame, then its NUL";
    ASSERT_TRUE(bench.device->printer().lastExchange());
    EXPECT_EQ(bench.device->printer().lastExchange()->transport, "usb");
    EXPECT_EQ(bench.device->printer().commands(), std::vector<std::string>{"Rfv"});
    // The reply's status block reached the cache.
    const nuvemu::PrinterState state = bench.device->printer().state();
    // No status read was made here: the cached words can only come from the block that followed
    // the reply text.
    EXPECT_EQ(words(io->ioGetCachedStatus()), words(state.status, state.session));
    nuvara::NuvHwStatus copy;
    EXPECT_GE(io->ioCopyCachedStatus(&copy), 0);
}

TEST(NuvUsbConnectionIo, SameCommandSameReplyOverUsbAndTcp)
{
    nuvemu::Emulator emu;
    // Errors, warnings and the last extension word are set to something other than zero, so that a
    // status lost or shifted on one of the transports shows up in the comparison.
    emu.printer().update([](nuvemu::PrinterState& s) {
        s.status.err = 0x02000000u;
        s.status.war = 0x00001000u;
        s.status.ex[3] = 0x00000042u;
    });
    // The bench is built on the emulator's own printer, so both channels talk to one state and one
    // list of exchanges, told apart by their transport.
    UsbBench bench(emu.printer());
    auto usb = openIo(bench);
    nuvara::NuvIpConnectionIo tcp(emu.uri());
    tcp.ioOpen();
    tcp.ioSetSessionManagementOn(false, false);

    // The last command is one the printer does not know; its error text has to travel the same way
    // as a proper reply.
    for (const char* text : {"Rfv", "Rtp", "Rsn", "Rpst", "Rem", "Xyzzy"}) {
        const std::string overTcp = command(tcp, text);
        const std::string overUsb = command(*usb, text);
        EXPECT_EQ(overUsb, overTcp) << text;
        EXPECT_EQ(words(usb->ioGetCachedStatus()), words(tcp.ioGetCachedStatus())) << text;
        const auto viaTcp = exchangeOf(emu.printer(), "tcp", text);
        const auto viaUsb = exchangeOf(emu.printer(), "usb", text);
        ASSERT_TRUE(viaTcp && viaUsb) << text;
        // Comparing the raw bytes in both directions catches differences in framing that the
        // decoded reply text would hide.
        EXPECT_EQ(viaUsb->received, viaTcp->received) << text;
        EXPECT_EQ(viaUsb->sent, viaTcp->sent) << text << ": the same bytes came back";
    }
    EXPECT_EQ(command(*usb, "Xyzzy"), "ERR UNKNOWN COMMAND");
}

TEST(NuvUsbConnectionIo, BothCupsUriFormsOfTheDeviceWork)
{
    // The first form has the maker as host and a serial number; the second has an empty host, the
    // maker in the path, other letter case and no serial. Both must lead to the same device, with
    // %20 read as a space.
    for (const char* uri : {"usb://Acme/Card%20Printer?serial=123", "usb:///ACME/card%20printer"}) {
        UsbBench bench(usbtest::acmeIdentity());
        NuvUsbConnectionIo io(uri, bench.bus, bench.printing);
        EXPECT_TRUE(io.ioOpen()) << uri;
        io.ioSetSessionManagementOn(false, false);
        EXPECT_EQ(command(io, "Rfv"), "5.1.14") << uri;
    }
}

TEST(NuvUsbConnectionIo, TwoChannelsToOneUriShareOneContext)
{
    UsbBench bench;
    // The registry is shared by the whole process, so its size is compared with the value at the
    // start and not with zero.
    const std::size_t before = nuvara::UsbContextRegistry::instance().size();
    auto first = openIo(bench);
    auto second = openIo(bench);
    ASSERT_NE(first->connection().context(), nullptr);
    EXPECT_EQ(first->connection().context(), second->connection().context());
    // The device is opened once for both channels, since they share the context that owns the
    // handle.
    EXPECT_EQ(bench.device->openHandles(), 1);

    // Closing one channel gives up only its own share; the handle must stay open for as long as
    // the other uses it.
    first->ioClose();
    EXPECT_FALSE(first->ioIsOpen());
    EXPECT_TRUE(second->ioIsOpen());
    EXPECT_EQ(command(*second, "Rsn"), "K2A00123");
    // The destructor has to release the last share itself, or the registry entry and the handle
    // would outlive the channel.
    second.reset(); // destroyed without ioClose
    EXPECT_EQ(nuvara::UsbContextRegistry::instance().size(), before);
    EXPECT_EQ(bench.device->openHandles(), 0);
}

// The channels of one program to one printer (as the manager's request
// threads, one connection each) share its one pair of endpoints: while one
// channel's exchange waits for its reply (50 ms after a command for this
// model; the "OK" of a reservation after the status reads that confirm it),
// the other's status reads and commands wait for the device rather than take
// that reply or slip their own command in.
TEST(NuvUsbConnectionIo, AnotherChannelNeverTakesAnExchangesReply)
{
    using Use = bool (*)(NuvUsbConnectionIo&); // one use of a channel; false when it went wrong
    // The two commands have different replies, so a channel that picks up the other's answer fails
    // its own comparison.
    const Use sendsRfv = [](NuvUsbConnectionIo& io) { return command(io, "Rfv") == "5.1.14"; };
    const Use sendsRsn = [](NuvUsbConnectionIo& io) { return command(io, "Rsn") == "K2A00123"; };
    const Use readsStatus = [](NuvUsbConnectionIo& io) { return io.ioReadStatus(2000) > 0; };
    const Use writesBlocking = [](NuvUsbConnectionIo& io) {
        return io.ioBlockingWrite(kRfvFrame.data(), kRfvFrame.size(), 2000) ==
               static_cast<int>(kRfvFrame.size());
    };
    // Session management is on only for this use. Release is tried even when the reservation
    // failed, and the mode is put back in each case, so that one bad round does not upset the
    // next.
    const Use reserves = [](NuvUsbConnectionIo& io) {
        io.ioSetSessionManagementOn(true, false);
        const bool reserved = io.ioReservePrinter(0, 2000, false) > 0;
        const bool released = io.ioReleasePrinter(false) == 0;
        io.ioSetSessionManagementOn(false, false);
        return reserved && released;
    };
    const struct
    {
        const char* what;
        Use mine;
        int times;
        // The second channel's use runs beside the first one's, through its own channel object to
        // the same URI.
        Use other;
        // How long the printer takes to have a reply ready: a reservation's
        // "OK" then comes after its confirmation, as from a real printer.
        std::chrono::milliseconds latency;
    } cases[] = {
        {"commands, the other reading the status", sendsRfv, 5, readsStatus, 0ms},
        {"commands, the other sending commands", sendsRfv, 5, sendsRsn, 0ms},
        {"blocking writes, the other reading the status", writesBlocking, 5, readsStatus, 0ms},
        {"reservations, the other sending commands", reserves, 2, sendsRsn, 100ms},
    };
    iotest::NoCupsServer noCups; // the reservation asks whether a job is printing
    for (const auto& c : cases) {
        // A new bench for each case keeps replies and latency from one case out of the next.
        UsbBench bench;
        bench.device->setReplyLatency(c.latency);
        auto first = openIo(bench);
        auto second = openIo(bench);
        // The waiting mode is the one that leaves a gap between command and reply; in the clearing
        // mode this test would not cover that gap.
        ASSERT_EQ(first->ioGetSynchroMode(), 2) << "a reply read 50 ms after its command";
        const usbtest::SideBySide run =
            usbtest::sideBySide([&] { return c.mine(*first); }, c.times, [&] { return c.other(*second); });
        // Each side is counted on its own, because a stolen reply can spoil the exchange of either
        // the thief or the owner.
        EXPECT_EQ(run.mineWrong, 0) << c.what << ", out of " << c.times;
        EXPECT_EQ(run.otherWrong, 0) << c.what << ": the other channel's, out of " << run.otherUses;
    }
}

TEST(NuvUsbConnectionIo, BulkTimeOutGivesTimeoutAndTheNextCommandReopens)
{
    UsbBench bench;
    auto io = openIo(bench);
    // The printer stays silent for 400 ms, longer than the 300 ms the command is given, so the
    // time-out comes first.
    bench.device->printer().faultNext(Fault::noAnswer(400ms));
    EXPECT_EQ(command(*io, "Rfv", 300), "<" + std::to_string(NUVARA_RC_ETIMEOUT) + ">");
    EXPECT_FALSE(io->ioIsOpen()) << "a failed transfer closes the device";
    EXPECT_EQ(bench.device->openHandles(), 0);

    // The command reopens the device by itself; the two opens are the one in openIo and this one.
    EXPECT_EQ(command(*io, "Rsn"), "K2A00123");
    EXPECT_TRUE(io->ioIsOpen());
    EXPECT_EQ(bench.device->openCount(), 2);
}

TEST(NuvUsbConnectionIo, EmptyReadsAreRetriedUntilDataOrTheTimeOut)
{
    UsbBench bench;
    auto io = openIo(bench);
    std::vector<char> buffer(2048);

    // The next three transfers come back empty and the fourth carries the status, which makes four
    // recorded reads.
    bench.device->limitIn(0, 3);
    const int n = io->ioInternalRead(buffer.data(), buffer.size(), 2000);
    EXPECT_GT(n, 0) << "the status that came after three empty transfers";
    EXPECT_EQ(bench.device->inTimeouts().size(), 4u);

    // A count of -1 leaves every further transfer empty, so only the time-out can end the read.
    bench.device->limitIn(0, -1);
    nuvtest::ManualClock clock;
    const auto start = clock.time();
    EXPECT_EQ(io->ioInternalRead(buffer.data(), buffer.size(), 150), 0);
    EXPECT_GE(clock.time() - start, 150ms);
    // The four reads of the first half are still in the list and have to be taken off.
    const std::size_t tries = bench.device->inTimeouts().size() - 4;
    const auto pauses = clock.pauses();
    // The last try is followed by the return, not by a pause, hence one pause fewer than tries.
    EXPECT_EQ(pauses.size(), tries - 1) << "a pause between two tries";
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 10ms), static_cast<long>(pauses.size()))
        << "every 10 ms";
    // 150 ms in steps of 10 ms are 15 pauses and so 16 tries; 15 is accepted as well.
    EXPECT_GE(tries, 15u);
    EXPECT_LE(tries, 16u);
}

TEST(NuvUsbConnectionIo, StatusIsReadTwice)
{
    const struct
    {
        const char* what;
        void (*arrange)(UsbTestDevice&, NuvUsbConnectionIo&);
        int expected; // 1: a byte count
        // Two reads when data comes, one when the first already shows that there is no status, and
        // none when the device is gone before a transfer can start.
        std::size_t reads;
    } cases[] = {
        {"a reply still waits in the printer",
         [](UsbTestDevice&, NuvUsbConnectionIo& io) { io.ioWrite("\x1bRsn\r", 5, 1000); }, 1, 2},
        {"nothing waits", [](UsbTestDevice&, NuvUsbConnectionIo&) {}, 1, 2},
        {"the printer sends no status",
         [](UsbTestDevice& device, NuvUsbConnectionIo&) { device.printer().setStatusEnabled(false); },
         NUVARA_RC_PRINTER_NOSTATUS, 1},
        {"the device is gone", [](UsbTestDevice& device, NuvUsbConnectionIo&) { device.unplug(); },
         NUVARA_RC_PRINTER_ENOCOM, 0},
    };
    for (const auto& c : cases) {
        UsbBench bench;
        auto io = openIo(bench);
        // The situation is set up after the channel is open, so a vanished device is met by the
        // status read and not by ioOpen.
        c.arrange(*bench.device, *io);
        const int rc = io->ioReadStatus(1000);
        if (c.expected == 1) {
            EXPECT_GT(rc, 0) << c.what;
        } else {
            EXPECT_EQ(rc, c.expected) << c.what;
        }
        // The recorded time-outs stand for the reads made, one entry for each transfer.
        EXPECT_EQ(bench.device->inTimeouts().size(), c.reads) << c.what;
        if (rc > 0) {
            // The waiting reply went with the first read; none is left over
            // for the next command.
            EXPECT_EQ(bench.device->printer().lastExchange()->received, "") << c.what;
            // Had the old reply stayed in the printer, this command would get "K2A00123" in front
            // of its own text.
            EXPECT_EQ(command(*io, "Rfv"), "5.1.14") << c.what;
        }
    }
}

TEST(NuvUsbConnectionIo, ClearingModeDropsAReplyLeftInThePrinter)
{
    // A reply nobody read ("Rsn" written alone) is still in the printer when
    // the next command goes: only mode 1 clears it out of the way.
    const struct
    {
        bool forceClear;
        const char* reply;
        bool clearSent;
    } cases[] = {
        {true, "5.1.14", true},
        {false, "K2A00123\r5.1.14", false},
    };
    for (const auto& c : cases) {
        UsbBench bench;
        auto io = openIo(bench);
        io->ioSetForceClearPrinterUsbBuffer(c.forceClear);
        // Writing the frame without reading leaves its reply waiting; all five bytes must have
        // gone for the printer to answer it.
        ASSERT_EQ(io->ioWrite("\x1bRsn\r", 5, 1000), 5);
        EXPECT_EQ(command(*io, "Rfv"), c.reply) << "force-clear " << c.forceClear;
        // The length is given because the sequence ends in a NUL, which a plain literal would
        // lose. An ordinary frame cannot match: there ESC is followed by a letter.
        const std::string clear("\x1b\0", 2);
        EXPECT_EQ(bench.device->received().find(clear) != std::string::npos, c.clearSent);
    }
}

TEST(NuvUsbConnectionIo, ModelIsAskedUnderAReservation)
{
    iotest::NoCupsServer noCups;
    UsbBench bench;
    // A printer that takes a moment to have its reply ready, as a real one:
    // the status reads of the reservation see the session before its "OK".
    bench.device->setReplyLatency(100ms);
    NuvUsbConnectionIo io(kCorvelUri, bench.bus, bench.printing);
    ASSERT_TRUE(io.ioOpen());
    // The first question for the model sends the commands; the mark on the next line then comes
    // from the same answers, as the total of four commands below shows.
    EXPECT_EQ(io.model(), NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(io.mark(), nuvara::Device::findMark(NUVARA_MODEL_CORVEL_2));
    const std::vector<std::string> commands = bench.device->printer().commands();
    ASSERT_EQ(commands.size(), 4u);
    // Only the start is compared, since the session number asked for is not fixed.
    EXPECT_EQ(commands[0].rfind("Psid;", 0), 0u);
    EXPECT_EQ(commands[1], "Rtp");
    EXPECT_EQ(commands[2], "Roem");
    // The last command sets session 0, which gives the printer back; the two questions therefore
    // lie between reservation and release.
    EXPECT_EQ(commands[3], "Psid;0;45");
    EXPECT_EQ(bench.device->printer().session(), 0);
    EXPECT_FALSE(io.ioIsReserved());
}

TEST(NuvUsbConnectionIo, RefusedClaimFailsTheCommand)
{
    UsbBench bench;
    auto io = openIo(bench);
    // The refusal begins after openIo has succeeded, so it is the command's own claim that fails,
    // and it goes on until clearFaults.
    bench.device->failClaims(Status::Busy, -1);
    // A refused claim has its own result and is not reported as a time-out, although the command
    // had only 200 ms.
    EXPECT_EQ(command(*io, "Rfv", 200), "<" + std::to_string(NUVARA_RC_PRINTER_EOTHER) + ">");
    EXPECT_FALSE(io->ioIsOpen());
    bench.device->clearFaults();
    EXPECT_EQ(command(*io, "Rfv"), "5.1.14");
}

TEST(NuvUsbConnectionIo, DeviceGoneMidExchange)
{
    UsbBench bench;
    auto io = openIo(bench);
    UsbTestDevice& device = *bench.device;
    // The device goes while the printer makes its reply: the command has been received, but the
    // answer can no longer be read.
    device.printer().setHandler("Rfv", [&device](const std::string&, nuvemu::PrinterState&) {
        device.unplug();
        return std::string("5.1.14");
    });
    EXPECT_EQ(command(*io, "Rfv"), "<" + std::to_string(NUVARA_RC_PRINTER_ENOCOM) + ">");
    EXPECT_FALSE(io->ioIsOpen());
    // This command finds the channel closed and tries to open it again; with no device on the bus
    // the result is the same code.
    EXPECT_EQ(command(*io, "Rsn"), "<" + std::to_string(NUVARA_RC_PRINTER_ENOCOM) + ">") << "not on the bus";
    device.replug();
    // Once the device is back, the same channel object recovers without an explicit ioOpen.
    EXPECT_EQ(command(*io, "Rsn"), "K2A00123");
    // Closing after the unplug must not use a handle that is no longer valid; the bus counts such
    // calls.
    EXPECT_EQ(bench.bus->badHandles(), 0);
}

TEST(NuvUsbConnectionIo, PartialWriteIsCountedSoNothingGoesTwice)
{
    UsbBench bench;
    auto io = openIo(bench);
    // The next transfer stops with a time-out after two bytes. The count of two is returned
    // instead of the error, so the caller knows where to go on.
    bench.device->timeoutOut(2);
    ASSERT_EQ(io->ioInternalWrite(kRfvFrame.data(), kRfvFrame.size(), 100), 2);
    // Goes on at offset 2 with the remaining 5 - 2 = 3 bytes; together they make exactly one
    // frame.
    ASSERT_EQ(io->ioInternalWrite(kRfvFrame.data() + 2, kRfvFrame.size() - 2, 1000),
              static_cast<int>(kRfvFrame.size()) - 2);
    EXPECT_EQ(bench.device->received(), kRfvFrame);

    // Through the packet loop: the time is spent, the write ends with a
    // time-out, and the bytes that went are not sent again.
    UsbBench other;
    // A second bench starts with an empty record, so the two bytes seen below are from this write
    // alone.
    auto io2 = openIo(other);
    other.device->timeoutOut(2);
    EXPECT_EQ(io2->ioWrite(kRfvFrame.data(), kRfvFrame.size(), 100), NUVARA_RC_ETIMEOUT);
    EXPECT_EQ(other.device->received(), kRfvFrame.substr(0, 2));
}

// With no bus or printing system passed in, the channel uses the real ones; the URI names a
// printer that is not there, so the test needs no hardware.
TEST(NuvUsbConnectionIo, RealLibusbFindsNoSuchPrinter)
{
    iotest::NoCupsServer noCups;
    NuvUsbConnectionIo io("usb://Nuvara/Nowhere%20Printer?serial=0");
    EXPECT_FALSE(io.ioOpen());
    io.ioSetSessionManagementOn(false, false);
    EXPECT_EQ(command(io, "Rfv", 300), "<" + std::to_string(NUVARA_RC_PRINTER_ENOCOM) + ">");
}

// --- Inside the service, while the printing system prints ---------------------

class UsbInServiceTest : public ::testing::Test
{
protected:
    static constexpr const char* kResourceSocket = "/var/run/Trmx2ServerResources00.sock";

    void SetUp() override
    {
        // The root comes first because the store listens on a path inside it.
        root_ = std::make_unique<nuvtest::TestRoot>("nuvusb");
        store_ = std::make_unique<ResourceServerStandIn>(root_->real(kResourceSocket));
        store_->addInstance(kCorvelQueue);
        device_.setName(kCorvelQueue);
        device_.setModel(NUVARA_MODEL_CORVEL_2);
        device_.setSrvAddress("Trmx2Server00");
        device_.setLink(NUVARA_LINK_USB);
        // Device, queue and bench all use the same URI; that is how a channel finds out that this
        // queue is the one printing to its printer.
        device_.setUri(kCorvelUri);
        bench_.printing->addQueue(kCorvelQueue, kCorvelUri);
    }

    void TearDown() override
    {
        // The thread uses store_, so it must have ended before the store is destroyed.
        stopParty();
        store_.reset();
    }

    // Parked writes are kept under this id and the status under the next one, both for the same
    // queue; the tests look for the records by these names.
    std::string printId() const { return std::string(kCorvelQueue) + "-Internal-Prn"; }
    std::string statusId() const { return std::string(kCorvelQueue) + "-Internal-Status"; }

    // The party outside the suite that feeds the printer while CUPS prints:
    // it takes every parked block, in order, and removes it.
    void startParty()
    {
        party_ = std::thread([this] {
            nuvara::NuvService service;
            // The client is given the service's own socket, yet its resource requests arrive at
            // store_, which listens on the resource socket.
            service.setUrl("/var/run/Trmx2Server00.sock");
            nuvara::NuvResource resources(service, kCorvelQueue);
            while (!stop_) {
                if (const auto record = store_->record(kCorvelQueue, printId())) {
                    {
                        std::lock_guard<std::mutex> lock(mutex_);
                        // The first 8 bytes are the record's header, as in rawBundle, and are not
                        // for the printer. The text is kept before the record is removed, because
                        // the removal is what lets the waiting writer go on.
                        taken_.append(record->begin() + 8, record->end());
                    }
                    resources.remove(printId(), 2000);
                }
                std::this_thread::sleep_for(5ms);
            }
        });
    }
    void stopParty()
    {
        // The flag goes first, or join would wait for ever. A thread already joined or never
        // started is not joinable, so TearDown can call this again after a test has.
        stop_ = true;
        if (party_.joinable()) {
            party_.join();
        }
    }
    std::string taken()
    {
        // The lock is held while the string is copied, since the thread may be appending to it.
        std::lock_guard<std::mutex> lock(mutex_);
        return taken_;
    }

    std::size_t requestsOf(std::uint32_t type) const
    {
        std::size_t count = 0;
        for (const auto& request : store_->requests()) {
            count += request.type == type ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<nuvtest::TestRoot> root_;
    std::unique_ptr<ResourceServerStandIn> store_;
    nuvara::Device device_;
    UsbBench bench_;
    // This thread must be joined before the fixture goes: destroying a std::thread that is still
    // joinable ends the program.
    std::thread party_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string taken_;
};

TEST_F(UsbInServiceTest, OutsideTheServiceAPrintingQueueFailsAtOnce)
{
    EXPECT_FALSE(_nuvara_is_running_in_nuvservice) << "false unless the service sets it";
    bench_.printing->setPrinting(kCorvelQueue, true);
    NuvUsbConnectionIo io(kCorvelUri, bench_.bus, bench_.printing);
    io.ioInitService(device_);
    EXPECT_FALSE(io.ioOpen());
    std::vector<char> buffer(64);
    nuvtest::ManualClock clock;
    // Both calls allow two seconds but return busy at once, since outside the service there is no
    // store to fall back on.
    EXPECT_EQ(io.ioInternalWrite(kRfvFrame.data(), kRfvFrame.size(), 2000), NUVARA_RC_PRINTER_EBUSY);
    EXPECT_EQ(io.ioInternalRead(buffer.data(), buffer.size(), 2000), NUVARA_RC_PRINTER_EBUSY);
    EXPECT_EQ(clock.sleeps(), 0) << "no waiting for the job";
    EXPECT_EQ(bench_.device->openCount(), 0);
    EXPECT_TRUE(store_->requests().empty());
}

TEST_F(UsbInServiceTest, AWriteIsParkedUntilTakenWhilePrinting)
{
    // Marks the process as the service for as long as this object lives; with the flag off, the
    // write would fail as in the test before.
    usbtest::InService inService;
    bench_.printing->setPrinting(kCorvelQueue, true);
    NuvUsbConnectionIo io(kCorvelUri, bench_.bus, bench_.printing);
    io.ioInitService(device_);
    EXPECT_FALSE(io.ioOpen()) << "the printing system holds the printer";
    io.ioSetSessionManagementOn(false, false);
    // The party has to run before the write, which does not return until its block has been taken.
    startParty();

    // The result counts the caller's five bytes; the NUL that was added, seen in the taken text,
    // is not counted.
    EXPECT_EQ(io.ioWrite(kRfvFrame.data(), kRfvFrame.size(), 5000), static_cast<int>(kRfvFrame.size()));
    EXPECT_EQ(io.ioWritePacketSize(1u << 20), 1u << 20) << "parked in one piece while the queue prints";
    // Joining first makes sure that the party has finished with the last block before its text is
    // compared.
    stopParty();
    EXPECT_EQ(taken(), kRfvFrame + std::string(1, '\0'));
    EXPECT_FALSE(store_->record(kCorvelQueue, printId())) << "nothing left behind";
    EXPECT_EQ(bench_.device->openCount(), 0) << "USB untouched";

    // What the party took is what the printer understands.
    bench_.device->printer().exchange(taken(), "cups");
    EXPECT_EQ(bench_.device->printer().commands(), std::vector<std::string>{"Rfv"});
}

TEST_F(UsbInServiceTest, ParkedDataThatNobodyTakes)
{
    usbtest::InService inService;
    nuvtest::ManualClock clock; // the waits for the party and for the job
    // The job ends while the data waits: the block is withdrawn and goes over
    // USB instead, once.
    {
        bench_.printing->setPrinting(kCorvelQueue, true);
        ProbeConnection connection(bench_.bus, bench_.printing);
        connection.usbInitService(device_);
        EXPECT_FALSE(connection.usbOpen(kCorvelUri, 0, 1));
        // The job ends halfway through the wait, well inside the 3000 ms, so the write still has
        // time to go over USB.
        clock.at(clock.time() + 150ms, [this] {
            EXPECT_TRUE(store_->record(kCorvelQueue, printId())) << "the block waits in the store";
            bench_.printing->setPrinting(kCorvelQueue, false);
        });
        EXPECT_EQ(connection.usbWrite(kRfvFrame.data(), kRfvFrame.size(), 3000),
                  static_cast<int>(kRfvFrame.size()));
        EXPECT_FALSE(store_->record(kCorvelQueue, printId()));
        // Exactly one Delete: the block must leave the store before the bytes go over USB, or a
        // party could print them a second time.
        EXPECT_EQ(requestsOf(ResourceServerStandIn::Delete), 1u);
        EXPECT_EQ(bench_.device->received(), kRfvFrame);
    }
    // The time runs out while the queue still prints: withdrawn, busy.
    {
        bench_.printing->setPrinting(kCorvelQueue, true);
        ProbeConnection connection(bench_.bus, bench_.printing);
        connection.usbInitService(device_);
        connection.usbOpen(kCorvelUri, 0, 1);
        // The queue goes on printing for all of the 300 ms, so USB never becomes free and the
        // caller is told busy, not time-out.
        EXPECT_EQ(connection.usbWrite(kRfvFrame.data(), kRfvFrame.size(), 300), NUVARA_RC_PRINTER_EBUSY);
        EXPECT_FALSE(store_->record(kCorvelQueue, printId()));
        // The count runs on from the first block: one withdrawal there and one here.
        EXPECT_EQ(requestsOf(ResourceServerStandIn::Delete), 2u);

        // The step itself: -7 when the time ran out, -1 when the job ended.
        char scratch[8];
        connection.usbRead(scratch, sizeof scratch, 50); // notes that the queue prints
        ASSERT_TRUE(connection.isBusy());
        // usbWrite turns these two results into different actions: a time-out is reported as busy,
        // while the end of the job sends the data over USB.
        EXPECT_EQ(connection.writeToResources(kRfvFrame.data(), kRfvFrame.size(), 200), NUVARA_RC_ETIMEOUT);
        clock.at(clock.time() + 100ms, [this] { bench_.printing->setPrinting(kCorvelQueue, false); });
        EXPECT_EQ(connection.writeToResources(kRfvFrame.data(), kRfvFrame.size(), 3000),
                  NUVARA_RC_EUNDEFINED);
        EXPECT_FALSE(store_->record(kCorvelQueue, printId()));
        // The bench is the one from the first block, so its record still holds that single frame
        // and nothing from the calls here.
        EXPECT_EQ(bench_.device->received(), kRfvFrame) << "nothing more went over USB";
    }
    // Without a service client there is no store to park in.
    ProbeConnection lone(bench_.bus, bench_.printing);
    char buffer[8];
    EXPECT_EQ(lone.writeToResources(kRfvFrame.data(), kRfvFrame.size(), 100), NUVARA_RC_EUNDEFINED);
    EXPECT_EQ(lone.readFromResources(buffer, sizeof buffer, 100), NUVARA_RC_EUNDEFINED);
    // Having nothing to delete is not a failure, unlike reading or writing without a store.
    EXPECT_EQ(lone.deleteResource(100), 0);
}

TEST_F(UsbInServiceTest, ReadsTheStatusFromTheStoreWhilePrinting)
{
    usbtest::InService inService;
    bench_.printing->setPrinting(kCorvelQueue, true);

    // A status answer as the printer gives it: empty text, NUL, two bytes, block.
    nuvemu::StatusWords stored;
    stored.cfg = 0x08520000u;
    stored.err = 0x00100000u;
    stored.ex[0] = 0x80000000u;
    stored.extensionCount = 1;
    const std::string statusAnswer = std::string(1, '\0') + "\r\n" + nuvemu::StatusBlock::encode(stored, 0);
    // The record is there before the channel opens, so the very first status read can be answered
    // from the store.
    store_->putRecord(kCorvelQueue, statusId(), rawBundle(statusAnswer));

    NuvUsbConnectionIo io(kCorvelUri, bench_.bus, bench_.printing);
    io.ioInitService(device_);
    io.ioOpen();
    EXPECT_GT(io.ioReadStatus(2000), 0);
    // The block was encoded with session 0, so that is the session expected here.
    std::vector<std::uint32_t> expected = words(stored, 0);
    expected[8] = 4; // the decoder counts absent extension words as present zeros
    EXPECT_EQ(words(io.ioGetCachedStatus()), expected);
    EXPECT_EQ(bench_.device->openCount(), 0);

    const struct
    {
        const char* what;
        std::string stored; // empty: none stored
        std::size_t buffer;
        int expected;
    } cases[] = {
        {"one byte 0: nothing read", std::string(1, '\0'), 64, NUVARA_RC_PRINTER_ENOCOM},
        {"larger than the buffer", std::string(3000, 's'), 2048, 2048},
        {"no status stored", "", 64, NUVARA_RC_PRINTER_EBUSY},
    };
    for (const auto& c : cases) {
        ProbeConnection connection(bench_.bus, bench_.printing);
        connection.usbInitService(device_);
        connection.usbOpen(kCorvelUri, 0, 1);
        if (!c.stored.empty()) {
            store_->putRecord(kCorvelQueue, statusId(), rawBundle(c.stored));
        } else {
            nuvara::NuvService service;
            service.setUrl("/var/run/Trmx2Server00.sock");
            // The record of the case before is still stored and has to be removed to get an empty
            // store.
            nuvara::NuvResource(service, kCorvelQueue).remove(statusId(), 2000);
        }
        // Exactly the buffer's size, so that a copy past it is caught.
        std::vector<char> buffer(c.buffer);
        EXPECT_EQ(connection.usbRead(buffer.data(), buffer.size(), 300), c.expected) << c.what;
        if (c.expected > 0) {
            EXPECT_EQ(std::string(buffer.data(), buffer.size()), c.stored.substr(0, c.buffer)) << c.what;
            // Reading does not use up the record: a second read finds it again, and a limit of 100
            // is kept just as the first one was.
            EXPECT_EQ(connection.readFromResources(buffer.data(), 100, 1000), 100) << c.what;
        }
    }
}

// A job that CUPS runs on the printer's queue keeps the USB printer from
// every channel but the service's own work while the queue hands its jobs
// to the service's back end: that work reserves and talks over USB itself,
// for the job waits for it. Another program, a client of another program
// inside the service, and everyone while the queue prints straight to the
// printer are kept off; without a job every channel reserves.
TEST_F(UsbInServiceTest, OnlyTheServicesOwnWorkGetsPastItsOwnJob)
{
    nuvtest::ManualClock clock; // the refused channels' waits for the job
    struct Case
    {
        const char* what;
        bool inService;
        bool throughService;
        bool printing;
        bool owned;
        bool reserves;
    };
    // With a job running, all three must hold to get through: inside the service, a queue that
    // goes through the service, and work marked as its own. Each refused case lacks at least one;
    // without a job none of them is needed.
    const Case cases[] = {
        {"the service's queue printing, the service's own work", true, true, true, true, true},
        {"the service's queue printing, another program's client in the service", true, true, true, false,
         false},
        {"the service's queue printing, another program", false, true, true, false, false},
        {"a queue printing straight to the printer, the service's own work", true, false, true, true, false},
        {"no job, the service's own work", true, true, false, true, true},
        {"no job, another program", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsbBench bench;
        // The prefix in front of the URI makes the queue one that hands its jobs to the service;
        // without it, the queue prints straight to the device.
        bench.printing->addQueue(kCorvelQueue, (c.throughService ? "nuvsrv:/" : "") + kCorvelUri);
        bench.printing->setPrinting(kCorvelQueue, c.printing);
        // Made only for the cases inside the service and destroyed at the end of each round, so
        // the flag does not reach the next case.
        std::optional<usbtest::InService> inService;
        if (c.inService) {
            inService.emplace();
        }
        NuvUsbConnectionIo io(kCorvelUri, bench.bus, bench.printing);
        io.ioInitService(device_);
        io.ioSetServiceQueueJobsOwned(c.owned);
        EXPECT_EQ(io.ioOpen(), c.reserves);

        // An explicit session number makes the reservation easy to recognise: its command starts
        // with "Psid;77", and 77 comes back on success.
        const int reserved = io.ioReservePrinter(77, 3000, false);
        const std::vector<std::string> commands = bench.device->printer().commands();
        // A negative result alone would not show whether the printer was asked, so the commands it
        // received are searched too.
        const bool asked = std::any_of(commands.begin(), commands.end(), [](const std::string& command) {
            return command.rfind("Psid;77", 0) == 0;
        });
        if (c.reserves) {
            EXPECT_EQ(reserved, 77);
            EXPECT_EQ(bench.device->printer().session(), 77);
            EXPECT_EQ(io.ioReleasePrinter(false), 0);
            EXPECT_EQ(bench.device->printer().session(), 0);
        } else {
            // Refusal must leave no trace on the printer: no command, no session and no open of
            // the device while the job has it.
            EXPECT_LT(reserved, 0);
            EXPECT_FALSE(asked) << "no reservation reached the printer";
            EXPECT_EQ(bench.device->printer().session(), 0);
            EXPECT_EQ(bench.device->openCount(), 0) << "USB untouched while the job holds the printer";
        }
    }
    // The store belongs to the fixture and is shared by all the cases, so one look at the end
    // covers them all.
    EXPECT_FALSE(store_->record(kCorvelQueue, printId())) << "nothing left parked";
}
