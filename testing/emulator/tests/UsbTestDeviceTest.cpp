// The emulated USB printer on its own: what the host sees of it, how the
// bytes of the OUT endpoint become exchanges of the printer core, and the bus
// faults it plays.

#include "nuvemu/UsbTestDevice.h"
#include "nuvemu/Fault.h"
#include "nuvemu/StatusBlock.h"

#include <gtest/gtest.h>

#include <future>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using nuvemu::Fault;
using nuvemu::UsbTestDevice;
using Status = UsbTestDevice::Status;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kFrame = std::string("\x1bRfv\r", 5) + std::string(1, '\0');

struct Host
{
    UsbTestDevice device;
    UsbTestDevice::Handle handle = 0;

    Host()
    {
        EXPECT_EQ(device.open(device.address(), &handle), Status::Ok);
        EXPECT_EQ(device.claim(handle, 0), Status::Ok);
    }

    UsbTestDevice::Transfer write(const std::string& bytes, std::chrono::milliseconds timeout = 1000ms)
    {
        return device.bulkOut(handle, 0x02, reinterpret_cast<const unsigned char*>(bytes.data()),
                              bytes.size(), timeout);
    }
    void requestStatus()
    {
        EXPECT_EQ(device.control(handle, UsbTestDevice::kClassOut, UsbTestDevice::kSendStatus, 0, 0, nullptr,
                                 0, nullptr, 1000ms),
                  Status::Ok);
    }
    // One IN transfer; its bytes, or "<status n>" when it failed.
    std::string read(std::size_t size = 2048, std::chrono::milliseconds timeout = 1000ms)
    {
        std::vector<unsigned char> buffer(size);
        const UsbTestDevice::Transfer t = device.bulkIn(handle, 0x81, buffer.data(), buffer.size(), timeout);
        if (t.status != Status::Ok) {
            return "<status " + std::to_string(static_cast<int>(t.status)) + ">";
        }
        return std::string(reinterpret_cast<const char*>(buffer.data()), t.transferred);
    }
};

std::string statusAnswer(const std::string& text, const nuvemu::PrinterState& state)
{
    return text + std::string(1, '\0') + "\r\n" + nuvemu::StatusBlock::encode(state.status, state.session);
}

} // namespace

TEST(UsbTestDevice, DescribesItselfAsAUsbPrinter)
{
    UsbTestDevice::Identity identity;
    identity.serial.clear();
    UsbTestDevice device(identity);
    UsbTestDevice::DeviceDescriptor descriptor;
    ASSERT_EQ(device.deviceDescriptor(&descriptor), Status::Ok);
    EXPECT_EQ(descriptor.vendorId, 0x3E2B);
    EXPECT_EQ(descriptor.productId, 0x0B20);
    EXPECT_EQ(descriptor.manufacturerIndex, UsbTestDevice::kManufacturerIndex);
    EXPECT_EQ(descriptor.productIndex, UsbTestDevice::kProductIndex);
    EXPECT_EQ(descriptor.serialIndex, 0) << "no serial string, no index";
    std::vector<std::uint8_t> endpoints;
    ASSERT_EQ(device.activeConfigEndpoints(&endpoints), Status::Ok);
    EXPECT_EQ(endpoints, (std::vector<std::uint8_t>{0x81, 0x02}));

    UsbTestDevice::Handle handle = 0;
    ASSERT_EQ(device.open(device.address(), &handle), Status::Ok);
    std::string text;
    EXPECT_EQ(device.stringDescriptor(handle, UsbTestDevice::kProductIndex, &text), Status::Ok);
    EXPECT_EQ(text, "Corvel 2");
    EXPECT_EQ(device.stringDescriptor(handle, UsbTestDevice::kSerialIndex, &text), Status::InvalidParam);
    EXPECT_EQ(device.stringDescriptor(handle, 0, &text), Status::InvalidParam);

    unsigned char id[128] = {};
    std::size_t moved = 0;
    ASSERT_EQ(device.control(handle, UsbTestDevice::kClassIn, UsbTestDevice::kGetDeviceId, 0, 0, id,
                             sizeof id, &moved, 100ms),
              Status::Ok);
    ASSERT_GE(moved, 2u);
    EXPECT_EQ(static_cast<std::size_t>(id[0] << 8 | id[1]), moved);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(id) + 2, moved - 2),
              "MFG:Nuvara;MDL:Corvel 2;CMD:NUV;CLS:PRINTER;SN:;");
    ASSERT_EQ(device.control(handle, UsbTestDevice::kClassIn, UsbTestDevice::kGetPortStatus, 0, 0, id, 1,
                             &moved, 100ms),
              Status::Ok);
    EXPECT_EQ(id[0], UsbTestDevice::kPortStatusOk);
    EXPECT_EQ(device.control(handle, 0x40, 7, 0, 0, nullptr, 0, &moved, 100ms), Status::Pipe);
}

TEST(UsbTestDevice, WrittenBytesBecomeOneExchangeAtTheNextRead)
{
    Host host;
    ASSERT_EQ(host.write(kFrame.substr(0, 5)).transferred, 5u);
    ASSERT_EQ(host.write(kFrame.substr(5)).transferred, 1u);
    EXPECT_EQ(host.device.printer().exchangeCount(), 0u);
    EXPECT_EQ(host.device.pending(), kFrame);

    const nuvemu::PrinterState state = host.device.printer().state();
    const std::string answer = statusAnswer("5.1.14", state);
    // A small buffer takes the chunk in pieces; nothing is lost or repeated.
    EXPECT_EQ(host.read(10), answer.substr(0, 10));
    EXPECT_EQ(host.read(), answer.substr(10));
    ASSERT_EQ(host.device.printer().exchangeCount(), 1u);
    EXPECT_EQ(host.device.printer().lastExchange()->transport, "usb");
    EXPECT_EQ(host.device.printer().commands(), std::vector<std::string>{"Rfv"});

    // Nothing ready and no status request: the read waits for its time-out.
    EXPECT_EQ(host.read(2048, 50ms), "<status " + std::to_string(static_cast<int>(Status::Timeout)) + ">");
    // The status request gets the status-only answer at once.
    host.requestStatus();
    EXPECT_EQ(host.read(), statusAnswer("", state));
    EXPECT_EQ(host.device.printer().lastExchange()->received, "");
}

TEST(UsbTestDevice, StatusRequestIsAnsweredWhileTheReplyIsPrepared)
{
    Host host;
    host.device.setReplyLatency(150ms);
    host.write(kFrame);
    host.requestStatus();
    const auto start = Clock::now();
    const std::string first = host.read();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0], '\0') << "the status answer came first";
    const std::string second = host.read();
    EXPECT_EQ(second.substr(0, 7), std::string("5.1.14\0", 7));
    EXPECT_GE(Clock::now() - start, 140ms);
}

TEST(UsbTestDevice, ClaimRules)
{
    UsbTestDevice device;
    UsbTestDevice::Handle a = 0;
    UsbTestDevice::Handle b = 0;
    ASSERT_EQ(device.open(device.address(), &a), Status::Ok);
    ASSERT_EQ(device.open(device.address(), &b), Status::Ok);
    unsigned char byte = 0;
    EXPECT_EQ(device.bulkOut(a, 0x02, &byte, 1, 100ms).status, Status::Io)
        << "no transfer without the interface";
    EXPECT_EQ(device.claim(a, 1), Status::NotFound);
    EXPECT_EQ(device.claim(a, 0), Status::Ok);
    EXPECT_EQ(device.claim(b, 0), Status::Busy) << "held by another handle";
    EXPECT_EQ(device.bulkOut(a, 0x81, &byte, 1, 100ms).status, Status::NotFound) << "not an OUT endpoint";
    EXPECT_EQ(device.release(a, 0), Status::Ok);
    EXPECT_EQ(device.release(a, 0), Status::NotFound);

    device.setKernelDriverActive(true);
    EXPECT_EQ(device.claim(a, 0), Status::Busy);
    device.setAutoDetachKernelDriver(a, true);
    EXPECT_EQ(device.claim(a, 0), Status::Ok);
    EXPECT_FALSE(device.kernelDriverActive());
    EXPECT_EQ(device.release(a, 0), Status::Ok);
    EXPECT_TRUE(device.kernelDriverActive());
    EXPECT_EQ(device.detachCount(), 1);

    device.failClaims(Status::Access, 2);
    EXPECT_EQ(device.claim(a, 0), Status::Access);
    EXPECT_EQ(device.claim(a, 0), Status::Access);
    EXPECT_EQ(device.claim(a, 0), Status::Ok);
    device.close(a);
    EXPECT_FALSE(device.claimed());
    EXPECT_TRUE(device.kernelDriverActive());
}

TEST(UsbTestDevice, PrinterFaultsAndBusFaults)
{
    const auto timeoutStatus = "<status " + std::to_string(static_cast<int>(Status::Timeout)) + ">";
    const auto pipeStatus = "<status " + std::to_string(static_cast<int>(Status::Pipe)) + ">";
    {
        Host host;
        host.device.printer().faultNext(Fault::noAnswer(300ms));
        host.write(kFrame);
        host.requestStatus();
        EXPECT_EQ(host.read(2048, 100ms), timeoutStatus) << "silent, status requests included";
    }
    {
        Host host;
        host.device.printer().faultNext(Fault::reset());
        host.write(kFrame);
        EXPECT_EQ(host.read(), pipeStatus);
    }
    {
        Host host;
        host.device.timeoutOut(2);
        const auto start = Clock::now();
        const UsbTestDevice::Transfer t = host.write(kFrame, 80ms);
        EXPECT_EQ(t.status, Status::Timeout);
        EXPECT_EQ(t.transferred, 2u);
        EXPECT_GE(Clock::now() - start, 75ms) << "a time-out takes the host's time";
        EXPECT_EQ(host.device.received(), kFrame.substr(0, 2));
    }
    {
        Host host;
        host.write(kFrame);
        host.device.limitIn(0, 1);
        EXPECT_EQ(host.read(), "") << "an empty transfer";
        EXPECT_EQ(host.read().substr(0, 6), "5.1.14");
    }
}

TEST(UsbTestDevice, SwitchedOffPrinterStallsAndKeepsNothing)
{
    Host host;
    host.device.printer().setPowered(false);
    host.write(kFrame);
    EXPECT_EQ(host.read(), "<status " + std::to_string(static_cast<int>(Status::Pipe)) + ">");
    EXPECT_EQ(host.device.printer().exchangeCount(), 0u);

    host.device.printer().setPowered(true);
    host.write(kFrame);
    EXPECT_EQ(host.read().substr(0, 6), "5.1.14");
    EXPECT_EQ(host.device.printer().commands(), std::vector<std::string>{"Rfv"});
}

TEST(UsbTestDevice, UnplugWakesAWaitingReadAndReplugGivesANewAddress)
{
    Host host;
    host.device.printer().faultNext(Fault::noAnswer(5s));
    host.write(kFrame);
    std::thread unplug([&host] {
        std::this_thread::sleep_for(50ms);
        host.device.unplug();
    });
    // The unplug's answer, not the read's time-out.
    EXPECT_EQ(host.read(2048, 3000ms), "<status " + std::to_string(static_cast<int>(Status::NoDevice)) + ">");
    unplug.join();

    const std::uint8_t before = host.device.address();
    EXPECT_FALSE(host.device.attached());
    host.device.replug();
    EXPECT_NE(host.device.address(), before);
    UsbTestDevice::Handle fresh = 0;
    EXPECT_EQ(host.device.open(before, &fresh), Status::NoDevice) << "the earlier plug's address";
    EXPECT_EQ(host.device.claim(host.handle, 0), Status::NoDevice) << "the earlier plug's handle";
    EXPECT_EQ(host.device.open(host.device.address(), &fresh), Status::Ok);
    EXPECT_EQ(host.device.claim(fresh, 0), Status::Ok);
}

// A delayed or held answer ends when the printer's clock is advanced past it.
TEST(UsbTestDevice, PrinterWaitsFollowThePrintersClock)
{
    Host host;
    nuvemu::Printer& printer = host.device.printer();
    printer.faultNext(Fault::delay(60s));
    host.write(kFrame);
    auto reply = std::async(std::launch::async, [&] { return host.read(2048, 30000ms); });
    ASSERT_TRUE(printer.waitForExchanges(1, 10s));
    printer.advanceClock(60s);
    EXPECT_EQ(reply.get().substr(0, 6), "5.1.14");

    printer.faultNext(Fault::noAnswer(60s));
    host.write(kFrame);
    EXPECT_EQ(host.read(2048, 50ms), "<status " + std::to_string(static_cast<int>(Status::Timeout)) + ">");
    printer.advanceClock(60s);
    host.requestStatus();
    EXPECT_EQ(host.read().substr(0, 1), std::string(1, '\0')) << "the printer answers again";
}
