// The shared USB device context and its registry, over the emulated bus:
// finding the device a printing-system URI names, the claim around each
// transfer, time-outs, partial transfers, refused claims and devices that go
// away; and the real libusb back end on a machine without a USB printer.

#include "com/usb/LibUsbBackend.h"
#include "com/usb/LibUsbContext.h"
#include "com/usb/UsbConnection.h"
#include "com/usb/UsbContextRegistry.h"
#include "com/usb/UsbLocation.h"
#include <nuvara/c/nuvara_rc.h>

#include "EmulatorIoSupport.h"
#include "UsbTestSupport.h"

#include <nuvtest/Concurrency.h>
#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using nuvara::LibUsbContext;
using nuvara::UsbBackend;
using nuvara::UsbConnection;
using nuvara::UsbContextRegistry;
using nuvemu::Fault;
using nuvemu::UsbTestDevice;
using nuvtest::Status;
using usbtest::acmeIdentity;
using usbtest::kCorvelUri;
using usbtest::UsbBench;

namespace {

// A context with its claim steps in reach.
class ProbeContext : public LibUsbContext
{
public:
    using LibUsbContext::_claim;
    using LibUsbContext::_release;
    using LibUsbContext::LibUsbContext;
};

// Six bytes: escape, "Rfv", carriage return and a zero. The length 5 is given for the first part,
// and the zero is appended separately because a string built from a plain literal would end before
// it.
const std::string kCommandFrame = std::string("\x1bRfv\r", 5) + std::string(1, '\0');

// One write of a command frame and one read of its reply through a context.
std::string exchange(LibUsbContext& context, const std::string& frame, int timeoutMs = 2000)
{
    // Failures come back as texts in angle brackets, which equal no expected reply, so a
    // comparison in a test fails and prints the reason.
    if (context.write(frame.data(), frame.size(), timeoutMs) != static_cast<int>(frame.size())) {
        return "<write failed>";
    }
    std::vector<char> reply(2048);
    const int n = context.read(reply.data(), reply.size(), timeoutMs);
    if (n <= 0) {
        return "<read " + std::to_string(n) + ">";
    }
    // Built with the length, so zero bytes within the reply are kept.
    return std::string(reply.data(), static_cast<std::size_t>(n));
}

// Keeps the text up to the first zero byte. What follows it in a reply is dropped, so the tests
// can compare with a plain version text such as "5.1.14"; a chunk that starts with a zero gives
// the empty text.
std::string replyText(const std::string& chunk)
{
    return std::string(chunk.c_str());
}

} // namespace

// The location is a 32-bit number written in hexadecimal: the bus fills the top 8 bits and up to
// six ports follow with 4 bits each. Bus 0x14 with port 2 gives 14200000, and bus 1 with ports 3
// and 4 gives 01340000, written without its leading zero. A port above 15, a seventh port or a bus
// outside 0 to 255 does not fit and gives an empty text.
TEST(UsbLocation, ComposesBusNumberAndPortPath)
{
    const struct
    {
        int bus;
        std::vector<std::uint8_t> ports;
        const char* text;
    } cases[] = {
        {0x14, {2}, "14200000"},
        {1, {3, 4}, "1340000"},
        {1, {}, "1000000"},
        {0, {1}, "100000"},
        {3, {1, 2, 3, 4, 5, 6}, "3123456"},
        {255, {15, 15, 15, 15, 15, 15}, "ffffffff"},
        // Not representable in 32 bits: matched by name and serial only.
        {1, {16}, ""},
        {1, {1, 2, 3, 4, 5, 6, 7}, ""},
        {256, {1}, ""},
        {-4, {1}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nuvara::usbLocationText(c.bus, c.ports.data(), static_cast<int>(c.ports.size())), c.text)
            << "bus " << c.bus << ", " << c.ports.size() << " ports";
    }
}

// Puts two devices on one bus and checks which of them, if either, a URI opens. Case is ignored
// and %20 stands for a space, but the product has to match as a whole, so "Card" does not find
// "Card Printer". A serial or location in the URI must match too.
TEST(UsbContext, OpensTheDeviceThatTheUriNames)
{
    // Sits on port 3 of the same bus, so its location is 14300000. The row that pairs this
    // location with the Acme names must open neither device.
    UsbTestDevice::Identity otherIdentity;
    otherIdentity.manufacturer = "Other";
    otherIdentity.product = "Thing";
    otherIdentity.serial = "9";
    otherIdentity.bus = 0x14;
    otherIdentity.ports = {3};

    const struct
    {
        const char* uri;
        bool acme;
        bool other;
    } cases[] = {
        {"usb://Acme/Card%20Printer?serial=123", true, false},
        {"usb:///ACME/card%20printer", true, false},
        {"usb://Acme/Card%20Printer", true, false},
        {"usb://Acme/Card%20Printer?location=14200000", true, false},
        // Linux CUPS adds keys that the matching does not use.
        {"usb://Acme/Card%20Printer?serial=123&interface=1", true, false},
        {"usb://Other/Thing?serial=9", false, true},
        {"usb://Acme/Card%20Printer?serial=124", false, false},
        {"usb://Acme/Card%20Printer?location=14300000", false, false},
        {"usb://Acme/Card", false, false},
    };
    for (const auto& c : cases) {
        UsbBench bench(otherIdentity); // listed first
        const auto acme = bench.plug(acmeIdentity());
        {
            // The inner scope ends the context before the handle count below is taken.
            LibUsbContext context(c.uri, bench.bus, bench.printing);
            EXPECT_EQ(context.isOpen(), c.acme || c.other) << c.uri;
            EXPECT_EQ(acme->openHandles(), c.acme ? 1 : 0) << c.uri;
            EXPECT_EQ(bench.device->openHandles(), c.other ? 1 : 0) << c.uri;
            // Checked for the rows without a match as well, since the list has to be given back
            // whether or not a device was found.
            EXPECT_EQ(bench.bus->listedReferences(), 0) << c.uri << ": the device list is freed";
            if (c.acme) {
                EXPECT_EQ(replyText(exchange(context, kCommandFrame)), "5.1.14") << c.uri;
                EXPECT_EQ(acme->printer().commands(), std::vector<std::string>{"Rfv"}) << c.uri;
            }
        }
        EXPECT_EQ(acme->openHandles() + bench.device->openHandles(), 0)
            << c.uri << ": closed with the context";
    }
}

// A device whose identity cannot be read in full, or that cannot be opened, stays untouched:
// transfers report NUVARA_RC_PRINTER_ENOCOM, no handle is left open and no interface is claimed.
// The first row matters because the empty product in the URI equals the empty product of the
// device, and that must still not count as a match.
TEST(UsbContext, NeverTakesADeviceItCannotIdentify)
{
    const struct
    {
        const char* what;
        const char* uri;
        // Runs before the bench exists, since the identity is needed to build it; the fault
        // function then acts on the finished device.
        void (*setUp)(UsbTestDevice::Identity&);
        void (*fault)(UsbTestDevice&);
    } cases[] = {
        {"empty product string, every other string matching", "usb://Acme/?serial=123",
         [](UsbTestDevice::Identity& identity) { identity.product.clear(); }, [](UsbTestDevice&) {}},
        {"unreadable device descriptor", "usb://Acme/Card%20Printer?serial=123",
         [](UsbTestDevice::Identity&) {}, [](UsbTestDevice& device) { device.failDeviceDescriptor(true); }},
        {"unreadable strings", "usb://Acme/Card%20Printer?serial=123", [](UsbTestDevice::Identity&) {},
         [](UsbTestDevice& device) { device.failStrings(true); }},
        {"open refused", "usb://Acme/Card%20Printer?serial=123", [](UsbTestDevice::Identity&) {},
         [](UsbTestDevice& device) { device.failOpen(Status::Access, -1); }},
    };
    for (const auto& c : cases) {
        UsbTestDevice::Identity identity = acmeIdentity();
        c.setUp(identity);
        UsbBench bench(identity);
        // Must come before the context, which already tries to open the device in its constructor.
        c.fault(*bench.device);
        LibUsbContext context(c.uri, bench.bus, bench.printing);
        EXPECT_FALSE(context.isOpen()) << c.what;
        char reply[64];
        EXPECT_EQ(context.read(reply, sizeof reply, 500), NUVARA_RC_PRINTER_ENOCOM) << c.what;
        EXPECT_EQ(context.write(kCommandFrame.data(), kCommandFrame.size(), 500), NUVARA_RC_PRINTER_ENOCOM)
            << c.what;
        EXPECT_EQ(bench.device->openHandles(), 0) << c.what << ": handle closed again";
        EXPECT_EQ(bench.device->claimCount(), 0) << c.what;
    }

    // A device that refused once is tried again by the next transfer.
    UsbBench bench(acmeIdentity());
    // The count of 1 is used up by the constructor, so the write inside exchange() is the attempt
    // that succeeds.
    bench.device->failOpen(Status::Access, 1);
    LibUsbContext context("usb://Acme/Card%20Printer?serial=123", bench.bus, bench.printing);
    EXPECT_FALSE(context.isOpen());
    EXPECT_EQ(replyText(exchange(context, kCommandFrame)), "5.1.14");
    EXPECT_TRUE(context.isOpen());
}

// Failing to list the bus looks to the caller like a missing printer. The context remains usable:
// as soon as the list can be read again, the next read finds and opens the device by itself.
TEST(UsbContext, DeviceListFailureIsNoCommunication)
{
    UsbBench bench;
    bench.bus->failDeviceList(UsbBackend::kErrorNoMem);
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    EXPECT_FALSE(context.isOpen());
    char reply[64];
    EXPECT_EQ(context.read(reply, sizeof reply, 500), NUVARA_RC_PRINTER_ENOCOM);
    bench.bus->failDeviceList(0);
    EXPECT_GT(context.read(reply, sizeof reply, 500), 0);
}

// The direction is taken from the top bit of the address (0x80 set means towards the host), not
// from the order of the endpoints: {0x01, 0x82} reads from 0x82 and writes to 0x01. A direction
// that is not found, or a configuration that cannot be read, falls back to the default endpoint,
// and the device opens all the same.
TEST(UsbContext, EndpointsComeFromTheFirstTwoOfInterfaceZero)
{
    const struct
    {
        std::vector<std::uint8_t> endpoints;
        bool configReadable;
        int read;
        int write;
    } cases[] = {
        {{0x81, 0x02}, true, 0x81, 0x02},
        {{0x01, 0x82}, true, 0x82, 0x01},
        {{0x03, 0x84, 0x85}, true, 0x84, 0x03}, // a third endpoint is not looked at
        {{0x86}, true, 0x86, LibUsbContext::kDefaultWriteEndpoint},
        {{}, true, LibUsbContext::kDefaultReadEndpoint, LibUsbContext::kDefaultWriteEndpoint},
        {{0x83, 0x04}, false, LibUsbContext::kDefaultReadEndpoint, LibUsbContext::kDefaultWriteEndpoint},
    };
    for (const auto& c : cases) {
        UsbTestDevice::Identity identity;
        identity.endpoints = c.endpoints;
        UsbBench bench(identity);
        // Set ahead of the context, because the endpoints are expected to be known as soon as the
        // device is open.
        bench.device->failConfigDescriptor(!c.configReadable);
        LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
        ASSERT_TRUE(context.isOpen());
        EXPECT_EQ(context.readEndpoint(), c.read) << c.endpoints.size() << " endpoints";
        EXPECT_EQ(context.writeEndpoint(), c.write) << c.endpoints.size() << " endpoints";
    }

    // The transfers use them: this device answers on nothing else.
    UsbTestDevice::Identity identity;
    // Reverses the usual order, so a context that ignored the descriptor and kept to the order
    // would get no answer.
    identity.endpoints = {0x01, 0x82};
    UsbBench bench(identity);
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    EXPECT_EQ(replyText(exchange(context, kCommandFrame)), "5.1.14");
}

// The interface is held just while bytes move, so that others can reach the printer in between.
// One write and one read make two claims and two releases, on a single open handle.
TEST(UsbContext, ClaimsInterfaceZeroOnlyAroundEachTransfer)
{
    UsbBench bench;
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    ASSERT_TRUE(context.isOpen());
    EXPECT_FALSE(bench.device->claimed());

    ASSERT_EQ(context.write(kCommandFrame.data(), kCommandFrame.size(), 1000),
              static_cast<int>(kCommandFrame.size()));
    EXPECT_FALSE(bench.device->claimed());
    char reply[256];
    EXPECT_GT(context.read(reply, sizeof reply, 1000), 0);
    EXPECT_FALSE(bench.device->claimed());
    EXPECT_EQ(bench.device->claimCount(), 2);
    EXPECT_EQ(bench.device->releaseCount(), 2);
    // The device stays open between transfers.
    EXPECT_EQ(bench.device->openCount(), 1);
    EXPECT_TRUE(context.isOpen());

    // Every read first asks the printer for its status, within the read's time.
    const auto controls = bench.device->controlRequests();
    // One request for one write and one read, so the write sent none.
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].requestType, 0x21);
    EXPECT_EQ(controls[0].request, 1);
    EXPECT_EQ(controls[0].value, 0);
    EXPECT_EQ(controls[0].index, 0);
    EXPECT_EQ(controls[0].length, 0u);
    // Greater than 0, and not above the 1000 ms that the caller gave for the whole read.
    EXPECT_GT(controls[0].timeout.count(), 0);
    EXPECT_LE(controls[0].timeout.count(), 1000);
    for (const auto timeout : bench.device->inTimeouts()) {
        EXPECT_GT(timeout.count(), 0) << "a bulk time-out of 0 would never end";
    }
}

// A kernel driver bound to the interface has to give way for a claim and must be back afterwards,
// or the printing system would lose the printer.
TEST(UsbContext, KernelDriverIsDetachedForTheTransferOnly)
{
    UsbBench bench;
    bench.device->setKernelDriverActive(true);
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    ASSERT_TRUE(context.isOpen());
    EXPECT_GE(bench.bus->autoDetachRequests(), 1);
    EXPECT_EQ(replyText(exchange(context, kCommandFrame)), "5.1.14");
    // One detach for the claim of the write and one for that of the read.
    EXPECT_EQ(bench.device->detachCount(), 2);
    EXPECT_TRUE(bench.device->kernelDriverActive()) << "bound again after the transfer";
}

// Shows how long a refused claim is tried again and which code the caller gets. Busy, access and
// other errors are repeated with pauses until the caller's time is over, and so is the unexpected
// one, though it ends in a different code. A print job that starts meanwhile stops the attempts at
// once with NUVARA_RC_PRINTER_EBUSY.
TEST(UsbContext, RefusedClaims)
{
    const struct
    {
        const char* what;
        Status status;
        // The number of claims to refuse; -1 refuses without end.
        int times;
        bool jobStarts;
        int expected;
    } cases[] = {
        {"busy three times", Status::Busy, 3, false, static_cast<int>(kCommandFrame.size())},
        {"busy throughout", Status::Busy, -1, false, NUVARA_RC_PRINTER_EOTHER},
        {"access refused throughout", Status::Access, -1, false, NUVARA_RC_PRINTER_EOTHER},
        {"other error throughout", Status::Other, -1, false, NUVARA_RC_PRINTER_EOTHER},
        {"busy while a job starts", Status::Busy, -1, true, NUVARA_RC_PRINTER_EBUSY},
        {"device gone", Status::NoDevice, 1, false, NUVARA_RC_PRINTER_ENOCOM},
        {"unexpected error", Status::Io, -1, false, NUVARA_RC_EUNDEFINED},
    };
    for (const auto& c : cases) {
        UsbBench bench;
        // Connects a print queue with the URI, so the context can ask whether a job is running.
        bench.printing->addQueue(usbtest::kCorvelQueue, kCorvelUri);
        LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
        ASSERT_TRUE(context.isOpen()) << c.what;
        bench.device->failClaims(c.status, c.times);
        // Switched on after the context has opened: with a job running from the start the device
        // would not be opened, and no claim would be tried.
        bench.printing->setPrinting(usbtest::kCorvelQueue, c.jobStarts);

        nuvtest::ManualClock clock; // the pauses between the claims
        const auto start = clock.time();
        const int rc = context.write(kCommandFrame.data(), kCommandFrame.size(), 300);
        EXPECT_EQ(rc, c.expected) << c.what;
        EXPECT_FALSE(bench.device->claimed()) << c.what;
        // Follows from the result: a positive count leaves the device open, and an error code
        // closes it so that the next transfer starts afresh.
        EXPECT_EQ(context.isOpen(), rc > 0) << c.what << ": a failed claim closes the device";
        if (c.jobStarts) {
            EXPECT_EQ(clock.sleeps(), 0) << c.what << ": a job ends the attempts at once";
        } else if (c.times < 0) {
            // The manual clock moves on with the pauses, so the 300 ms pass without real waiting.
            EXPECT_GE(clock.time() - start, std::chrono::milliseconds(300))
                << c.what << ": retried until the time-out";
            EXPECT_GE(clock.sleeps(), 2) << c.what;
        } else if (c.times > 0 && c.expected > 0) {
            // Three refusals mean three pauses, and the fourth claim succeeds.
            EXPECT_EQ(clock.sleeps(), c.times) << c.what << ": one pause after each refused claim";
        }
    }
}

// Calls the claim steps directly, with 0 and with a negative time. No time left does not mean no
// attempt: a free interface is still claimed, and a refused one fails without a second try.
TEST(UsbContext, ClaimWithNoTimeLeftIsTriedOnceAndFailsWhenRefused)
{
    UsbBench bench;
    ProbeContext context(kCorvelUri, bench.bus, bench.printing);
    ASSERT_TRUE(context.isOpen());

    EXPECT_EQ(context._claim(0), 0);
    EXPECT_TRUE(bench.device->claimed()) << "success means the interface is held";
    // The test has to pair its own successful claims with a release, a step that write() and
    // read() take care of otherwise.
    context._release();
    EXPECT_FALSE(bench.device->claimed());

    bench.device->failClaims(Status::Busy, 1);
    EXPECT_EQ(context._claim(0), NUVARA_RC_PRINTER_EOTHER);
    EXPECT_FALSE(bench.device->claimed());
    // The refused claim left no count behind: the next one really claims.
    EXPECT_EQ(context._claim(-5), 0);
    EXPECT_TRUE(bench.device->claimed());
    // The successful claims count, the refused one does not.
    EXPECT_EQ(bench.device->claimCount(), 2);
    context._release();
    EXPECT_FALSE(bench.device->claimed());
}

// When no byte has moved before the time is over, the context closes the device and reports
// NUVARA_RC_ETIMEOUT. The caller need not reopen it, as the next read or write does so; the open
// count rises from 1 to 2 to 3 along the test.
TEST(UsbContext, BulkTimeOutClosesTheDeviceAndTheNextTransferReopensIt)
{
    UsbBench bench;
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    ASSERT_TRUE(context.isOpen());
    char reply[256];

    // Much longer than the 100 ms of the read, so the read is sure to run out of time.
    bench.device->stallIn(5s);
    EXPECT_EQ(context.read(reply, sizeof reply, 100), NUVARA_RC_ETIMEOUT);
    EXPECT_FALSE(context.isOpen());
    EXPECT_EQ(bench.device->openHandles(), 0);
    bench.device->clearFaults();
    const int n = context.read(reply, sizeof reply, 1000);
    ASSERT_GT(n, 0) << "reopened";
    EXPECT_EQ(reply[0], '\0') << "a status-only answer: the empty text";
    EXPECT_EQ(bench.device->openCount(), 2);

    // Lets the write time out with 0 bytes moved; a time-out after some bytes is treated
    // differently, as the next test shows.
    bench.device->timeoutOut(0);
    EXPECT_EQ(context.write(kCommandFrame.data(), kCommandFrame.size(), 100), NUVARA_RC_ETIMEOUT);
    EXPECT_FALSE(context.isOpen());
    EXPECT_EQ(replyText(exchange(context, kCommandFrame)), "5.1.14");
    EXPECT_EQ(bench.device->openCount(), 3);
}

// A write that times out halfway returns the number of bytes sent instead of an error, and the
// caller goes on from there. Here 3 of the 6 bytes go out first and the remaining 3 later. Sending
// the whole frame again would give the printer a garbled command.
TEST(UsbContext, BytesMovedBeforeATimeOutAreCountedAndNotSentTwice)
{
    UsbBench bench;
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    ASSERT_TRUE(context.isOpen());

    bench.device->timeoutOut(3);
    const int first = context.write(kCommandFrame.data(), kCommandFrame.size(), 100);
    ASSERT_EQ(first, 3);
    EXPECT_TRUE(context.isOpen()) << "the device answered; nothing to reopen";
    const int rest = context.write(kCommandFrame.data() + first, kCommandFrame.size() - first, 1000);
    EXPECT_EQ(rest, static_cast<int>(kCommandFrame.size()) - first);
    // Compares the bytes as they arrived, so a repeated or lost byte would show.
    EXPECT_EQ(bench.device->received(), kCommandFrame);

    std::vector<char> reply(2048);
    ASSERT_GT(context.read(reply.data(), reply.size(), 1000), 0);
    EXPECT_EQ(replyText(reply.data()), "5.1.14");
    EXPECT_EQ(bench.device->printer().commands(), std::vector<std::string>{"Rfv"});
}

// A reply may be split at any point, and the context must hand on the pieces in order. The caller
// collects them until it has as much as the emulated printer sent.
TEST(UsbContext, AReplyLargerThanTheBufferComesInSeveralReads)
{
    UsbBench bench;
    const std::string longReply(3000, 'x');
    bench.device->printer().setReply("Rlong", longReply);
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    const std::string frame = std::string("\x1bRlong\r", 7) + std::string(1, '\0');
    ASSERT_EQ(context.write(frame.data(), frame.size(), 1000), static_cast<int>(frame.size()));

    // Short transfers first (a short packet ends a transfer early), then
    // buffers smaller than the rest; each buffer is exactly its size, so a
    // transfer past it would not go unnoticed under the sanitizers.
    bench.device->limitIn(7, 1);
    std::string got;
    std::vector<std::size_t> reads;
    // The upper bound of 10 reads keeps a faulty context from looping without end.
    while (reads.size() < 10) {
        std::vector<char> buffer(1000);
        const int n = context.read(buffer.data(), buffer.size(), 1000);
        ASSERT_GT(n, 0);
        ASSERT_LE(static_cast<std::size_t>(n), buffer.size());
        reads.push_back(static_cast<std::size_t>(n));
        got.append(buffer.data(), static_cast<std::size_t>(n));
        // Stops as soon as the reply is complete, since a further read would ask for a new answer
        // and not belong to this one.
        if (got.size() >= bench.device->printer().lastExchange()->sent.size()) {
            break;
        }
    }
    // Four reads bring at most 7 + 3 * 1000 = 3007 bytes, and the printer sent more than that, so
    // a fifth is needed.
    ASSERT_GE(reads.size(), 5u);
    EXPECT_EQ(reads[0], 7u);
    EXPECT_EQ(reads[1], 1000u);
    EXPECT_EQ(got.substr(0, 7), longReply.substr(0, 7));
    EXPECT_EQ(got, bench.device->printer().lastExchange()->sent) << "nothing lost, nothing twice";
}

TEST(UsbContext, DeviceThatGoesAway)
{
    // Before a transfer: the claim finds no device; the next transfer finds
    // none on the bus; once it is back the context opens it again.
    {
        UsbBench bench;
        LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
        ASSERT_TRUE(context.isOpen());
        bench.device->unplug();
        EXPECT_EQ(context.write(kCommandFrame.data(), kCommandFrame.size(), 500), NUVARA_RC_PRINTER_ENOCOM);
        EXPECT_FALSE(context.isOpen());
        EXPECT_EQ(context.write(kCommandFrame.data(), kCommandFrame.size(), 500), NUVARA_RC_PRINTER_ENOCOM);
        bench.device->replug();
        EXPECT_EQ(replyText(exchange(context, kCommandFrame)), "5.1.14");
        EXPECT_EQ(bench.bus->badHandles(), 0) << "no handle of the earlier plug was used after its close";
    }
    // In the middle of an exchange: the command went out, its reply never
    // comes (the printer's handler pulls the plug, or the device goes while
    // the read waits, or when the read starts).
    const struct
    {
        const char* what;
        // Prepares the way the device disappears. The thread is handed in empty, and just the row
        // that unplugs during the wait starts it.
        void (*arrange)(UsbTestDevice&, std::thread&);
    } cases[] = {
        {"from the command's handler",
         [](UsbTestDevice& device, std::thread&) {
             // Pulls the plug while the command is being handled, so the write still succeeds but
             // its reply has nowhere to go.
             device.printer().setHandler("Rfv", [&device](const std::string&, nuvemu::PrinterState&) {
                 device.unplug();
                 return std::string("5.1.14");
             });
         }},
        {"while the read waits for an answer",
         [](UsbTestDevice& device, std::thread& helper) {
             // The silence of 3 s outlasts the read's 2 s, so the read can return the expected
             // code only because of the unplugging after 100 ms.
             device.printer().faultNext(Fault::noAnswer(3s));
             helper = std::thread([&device] {
                 std::this_thread::sleep_for(100ms);
                 device.unplug();
             });
         }},
        {"when the read starts", [](UsbTestDevice& device, std::thread&) { device.unplugOnNextIn(); }},
    };
    for (const auto& c : cases) {
        UsbBench bench;
        LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
        std::thread helper;
        c.arrange(*bench.device, helper);
        ASSERT_EQ(context.write(kCommandFrame.data(), kCommandFrame.size(), 1000),
                  static_cast<int>(kCommandFrame.size()))
            << c.what;
        char reply[256];
        // A read that waited out its time would give NUVARA_RC_ETIMEOUT.
        EXPECT_EQ(context.read(reply, sizeof reply, 2000), NUVARA_RC_PRINTER_ENOCOM)
            << c.what << ": a waiting read ends with the device";
        EXPECT_FALSE(context.isOpen()) << c.what;
        // Joined before the replug, so that the helper's unplug() cannot follow it and remove the
        // device again. A thread that is still joinable when destroyed ends the program.
        if (helper.joinable()) {
            helper.join();
        }
        bench.device->printer().resetCommands();
        bench.device->replug();
        const int n = context.read(reply, sizeof reply, 1000);
        ASSERT_GT(n, 0) << c.what;
        EXPECT_EQ(reply[0], '\0') << c.what << ": the lost reply does not come back";
    }
}

// While a job is printing, the context does not even open the device, because touching USB could
// disturb the job. Callers get NUVARA_RC_PRINTER_EBUSY, which differs from the code for a missing
// printer and tells them to try later.
TEST(UsbContext, PrintingQueueKeepsTheContextOffTheDevice)
{
    UsbBench bench;
    bench.printing->addQueue(usbtest::kCorvelQueue, kCorvelUri);
    bench.printing->setPrinting(usbtest::kCorvelQueue, true);
    LibUsbContext context(kCorvelUri, bench.bus, bench.printing);
    // The queue is found even though the device stays closed.
    EXPECT_EQ(context.printer(), usbtest::kCorvelQueue);
    EXPECT_FALSE(context.isOpen());
    char reply[64];
    EXPECT_EQ(context.read(reply, sizeof reply, 500), NUVARA_RC_PRINTER_EBUSY);
    EXPECT_EQ(context.write(kCommandFrame.data(), kCommandFrame.size(), 500), NUVARA_RC_PRINTER_EBUSY);
    EXPECT_EQ(bench.device->openCount(), 0) << "USB is not touched while the queue prints";

    bench.printing->setPrinting(usbtest::kCorvelQueue, false);
    // Needs no new context: the write asks about the queue again and opens the device itself.
    EXPECT_EQ(replyText(exchange(context, kCommandFrame)), "5.1.14");
}

// The registry hands out one context for a pair of bus and URI and counts its users. The first
// close must leave the device open for the second connection, and the last one deletes the context
// together with its handle.
TEST(UsbContextRegistry, ConnectionsToOneUriShareOneContext)
{
    UsbBench bench;
    UsbTestDevice::Identity secondIdentity;
    secondIdentity.serial = "K2A00999";
    const auto second = bench.plug(secondIdentity);
    UsbContextRegistry& registry = UsbContextRegistry::instance();
    // The registry serves the whole process and may hold contexts of others, so sizes are compared
    // with this starting value and not with 0.
    const std::size_t before = registry.size();
    {
        UsbConnection a(bench.bus, bench.printing);
        UsbConnection b(bench.bus, bench.printing);
        ASSERT_TRUE(a.usbOpen(kCorvelUri, 0, 1));
        ASSERT_TRUE(b.usbOpen(kCorvelUri, 0, 1));
        EXPECT_EQ(a.context(), b.context());
        EXPECT_EQ(registry.referenceCount(a.context()), 2);
        EXPECT_EQ(bench.device->openHandles(), 1) << "one device handle for both";

        UsbConnection other(bench.bus, bench.printing);
        ASSERT_TRUE(other.usbOpen("usb://Nuvara/Corvel%202?serial=K2A00999", 0, 1));
        EXPECT_NE(other.context(), a.context());
        EXPECT_EQ(second->openHandles(), 1);

        // The same URI on another bus is another device.
        UsbBench otherBus;
        // Declared after its bench, so it is destroyed first and gives up its context while the
        // bench is still there.
        UsbConnection elsewhere(otherBus.bus, otherBus.printing);
        ASSERT_TRUE(elsewhere.usbOpen(kCorvelUri, 0, 1));
        EXPECT_NE(elsewhere.context(), a.context());
        // One context shared by a and b, one for the second serial and one for the other bus.
        EXPECT_EQ(registry.size(), before + 3);

        // Noted before the close, which sets a's own pointer to null.
        LibUsbContext* shared = a.context();
        a.usbClose();
        EXPECT_EQ(a.context(), nullptr);
        EXPECT_FALSE(a.usbIsOpen());
        EXPECT_TRUE(b.usbIsOpen()) << "closing one leaves the other's device open";
        EXPECT_EQ(registry.referenceCount(shared), 1);
        EXPECT_EQ(b.usbWrite(kCommandFrame.data(), kCommandFrame.size(), 1000),
                  static_cast<int>(kCommandFrame.size()));
        b.usbClose();
        // The pointer serves just as a key here and must not be followed any more; a context that
        // the registry does not hold counts 0.
        EXPECT_EQ(registry.referenceCount(shared), 0);
        EXPECT_EQ(bench.device->openHandles(), 0) << "the last close deletes the context";
    }
    // The two connections that were not closed by hand gave up their contexts in their
    // destructors.
    EXPECT_EQ(registry.size(), before);
    EXPECT_EQ(second->openHandles(), 0);
    UsbContextRegistry::instance().release(nullptr); // ignored
}

// A context that lost its device stays in the registry, closed, as long as a connection holds it.
// When a second connection asks for the same URI it gets that same context, reopened, and the
// first connection benefits without doing anything.
TEST(UsbContextRegistry, AcquiringAgainReopensAClosedContext)
{
    UsbBench bench;
    UsbConnection a(bench.bus, bench.printing);
    ASSERT_TRUE(a.usbOpen(kCorvelUri, 0, 1));
    LibUsbContext* context = a.context();

    bench.device->unplug();
    char reply[64];
    EXPECT_EQ(a.usbRead(reply, sizeof reply, 500), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_FALSE(a.usbIsOpen());
    bench.device->replug();

    UsbConnection b(bench.bus, bench.printing);
    EXPECT_TRUE(b.usbOpen(kCorvelUri, 0, 1));
    EXPECT_EQ(b.context(), context);
    EXPECT_TRUE(a.usbIsOpen()) << "the shared context was opened again";

    // usbOpen on a held context that is open changes nothing.
    EXPECT_TRUE(a.usbOpen(kCorvelUri, 0, 1));
    // One reference for a and one for b; the repeated usbOpen() of a added none. An extra one
    // would keep the context alive after both had closed.
    EXPECT_EQ(UsbContextRegistry::instance().referenceCount(context), 2);
}

// Eight threads open, write, read and close 20 times each on one device. The context may be shared
// at one moment and deleted at the next, so this exercises the counting as well as the claims of
// transfers that meet.
TEST(UsbContextRegistry, ConcurrentConnectionsKeepTheCountsRight)
{
    UsbBench bench;
    UsbContextRegistry& registry = UsbContextRegistry::instance();
    const std::size_t before = registry.size();
    // Atomic, as the threads add to it at the same time.
    std::atomic<int> failures{0};
    nuvtest::runConcurrently(8, [&](int) {
        for (int i = 0; i < 20; ++i) {
            UsbConnection connection(bench.bus, bench.printing);
            if (!connection.usbOpen(kCorvelUri, 0, 1) ||
                connection.usbWrite(kCommandFrame.data(), kCommandFrame.size(), 5000) !=
                    static_cast<int>(kCommandFrame.size())) {
                ++failures;
            }
            char reply[256];
            // Asks for some bytes and not for a certain reply: the claim ends with the write, so
            // another thread's transfer may come between this write and this read.
            if (connection.usbRead(reply, sizeof reply, 5000) <= 0) {
                ++failures;
            }
        }
    });
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(registry.size(), before);
    EXPECT_EQ(bench.device->openHandles(), 0);
    EXPECT_FALSE(bench.device->claimed());
    // Taken after the threads have finished; a difference would mean a claim that was not given
    // back.
    EXPECT_EQ(bench.device->claimCount(), bench.device->releaseCount());
    // 8 * 20 = 160 commands, none lost and none sent twice.
    EXPECT_EQ(bench.device->printer().commands().size(), 160u);
}

// Uses the real library without opening a device, so it runs on machines with and without USB. If
// init() fails, the list must not be touched, and the test asks just for a negative code.
TEST(LibUsbBackend, RealLibusbListsTheBusWithoutAUsbPrinter)
{
    nuvara::LibUsbBackend backend;
    const int rc = backend.init();
    if (rc == UsbBackend::kSuccess) {
        std::vector<nuvara::UsbDevice*> devices;
        EXPECT_GE(backend.getDeviceList(&devices), 0);
        for (nuvara::UsbDevice* device : devices) {
            UsbBackend::DeviceDescriptor descriptor;
            EXPECT_EQ(backend.getDeviceDescriptor(device, &descriptor), UsbBackend::kSuccess);
        }
        // Also empties the vector, so no pointer to a released device remains in it.
        backend.freeDeviceList(&devices);
        EXPECT_TRUE(devices.empty());
    } else {
        // A machine without any USB stack (no /dev/bus/usb): init says why.
        EXPECT_LT(rc, 0);
    }
    // Outside the branch, because the names must be available whether or not init() succeeded.
    EXPECT_STREQ(backend.errorName(UsbBackend::kErrorTimeout), "LIBUSB_ERROR_TIMEOUT");
    EXPECT_STREQ(backend.errorName(UsbBackend::kErrorBusy), "LIBUSB_ERROR_BUSY");
}
