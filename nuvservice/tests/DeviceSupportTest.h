#pragma once

// A printer of the emulator under the name "P", as the device finder would
// report its queue, with the suite's clock and root of the test's own.

#include <nuvservice/slice/device/DeviceManager.h>

#include "EmulatorIoSupport.h"

#include "nuvemu/Emulator.h"
#include "nuvtest/LogCapture.h"
#include "nuvtest/ManualClock.h"
#include "nuvtest/TestRoot.h"
#include <nuvara/com/Device.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace devicetest {

class EmulatedPrinter : public ::testing::Test
{
public:
    static constexpr const char* kName = "P";

    nuvara::Device record() const
    {
        nuvara::Device device;
        device.setId(kName);
        device.setName(kName);
        device.setModel(model_);
        device.setLink(NUVARA_LINK_NETWORK);
        device.setUri(emu_.uri());
        return device;
    }

    // A manager of "P"; without the device thread unless asked.
    std::unique_ptr<slice::device::DeviceManager> makeManager(bool withThread = false)
    {
        const nuvara::Device device = record();
        return std::make_unique<slice::device::DeviceManager>(
            kName, nullptr, [device](const std::string&) { return device; }, withThread);
    }

    nuvemu::Printer& printer() { return emu_.printer(); }

    // The model the printer's record gives (NUVARA_MODEL_MONTARO for a
    // Montaro printer, with the emulator speaking its requests).
    nuvara_model_e model_ = NUVARA_MODEL_CORVEL_2;
    nuvtest::ManualClock clock_;
    nuvtest::TestRoot root_{"nuvdevice"};
    iotest::NoCupsServer noCups_;
    nuvtest::TempDir logs_{"nuvdevice-log"};
    nuvtest::LogCapture log_{logs_.path() + "/log", Poco::Message::PRIO_DEBUG, "%q %t",
                             Poco::Message::PRIO_TRACE};
    nuvemu::Emulator emu_;
};

} // namespace devicetest
