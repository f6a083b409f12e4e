#pragma once

// Helpers of the USB transport tests: an emulated bus with its printing
// system, and the switch that makes the library believe it runs inside the
// service.

#include <nuvara/com/usb/NuvServiceFlag.h>

#include "nuvtest/UsbTestBackend.h"

#include "nuvemu/UsbTestDevice.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace usbtest {

// The URI that names the default test device ("Nuvara", "Corvel 2", serial
// "K2A00123").
inline const std::string kCorvelUri = "usb://Nuvara/Corvel%202?serial=K2A00123";
inline const std::string kCorvelQueue = "Nuvara Corvel 2";

// A printer of another maker (0x1234:0x5678), "Acme" "Card  Printer " with
// serial "123", at port 2 of bus 0x14: its URI drops the product's spaces.
inline nuvemu::UsbTestDevice::Identity acmeIdentity()
{
    nuvemu::UsbTestDevice::Identity identity;
    identity.vendorId = 0x1234;
    identity.productId = 0x5678;
    identity.manufacturer = "Acme";
    identity.product = "Card  Printer ";
    identity.serial = "123";
    identity.bus = 0x14;
    identity.ports = {2};
    return identity;
}

// A bus with one printer on it (more can be plugged) and a printing system
// that knows no queue until the test adds one.
struct UsbBench
{
    std::shared_ptr<nuvtest::UsbTestBackend> bus = std::make_shared<nuvtest::UsbTestBackend>();
    std::shared_ptr<nuvtest::UsbTestPrintingSystem> printing =
        std::make_shared<nuvtest::UsbTestPrintingSystem>();
    std::shared_ptr<nuvemu::UsbTestDevice> device;

    UsbBench() : UsbBench(nuvemu::UsbTestDevice::Identity()) {}
    explicit UsbBench(const nuvemu::UsbTestDevice::Identity& identity)
        : device(std::make_shared<nuvemu::UsbTestDevice>(identity))
    {
        bus->plug(device);
    }
    explicit UsbBench(nuvemu::Printer& printer) : device(std::make_shared<nuvemu::UsbTestDevice>(printer))
    {
        bus->plug(device);
    }

    std::shared_ptr<nuvemu::UsbTestDevice> plug(const nuvemu::UsbTestDevice::Identity& identity)
    {
        auto more = std::make_shared<nuvemu::UsbTestDevice>(identity);
        bus->plug(more);
        return more;
    }
};

// The library runs inside the service for the object's lifetime.
class InService
{
public:
    InService() { _nuvara_is_running_in_nuvservice = true; }
    ~InService() { _nuvara_is_running_in_nuvservice = false; }
    InService(const InService&) = delete;
    InService& operator=(const InService&) = delete;
};

// Two connections to one printer used side by side: `other` runs in a
// thread of its own, over and over, from before the first of the `times`
// uses of `mine` until the last has ended. Each use answers false when it
// went wrong; the counts say how many did, of how many.
struct SideBySide
{
    int mineWrong = 0;
    int otherWrong = 0;
    int otherUses = 0;
};

inline SideBySide sideBySide(const std::function<bool()>& mine, int times, const std::function<bool()>& other)
{
    std::atomic<bool> done{false};
    std::atomic<int> uses{0};
    std::atomic<int> wrong{0};
    std::thread thread([&] {
        while (!done) {
            wrong += other() ? 0 : 1;
            ++uses;
            std::this_thread::yield();
        }
    });
    while (uses == 0) {
        std::this_thread::yield();
    }
    SideBySide result;
    for (int i = 0; i < times; ++i) {
        result.mineWrong += mine() ? 0 : 1;
    }
    done = true;
    thread.join();
    result.otherWrong = wrong;
    result.otherUses = uses;
    return result;
}

} // namespace usbtest
