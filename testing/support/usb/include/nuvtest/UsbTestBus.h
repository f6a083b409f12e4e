#pragma once

// The emulated USB bus in place of libusb for a whole test program: linking
// the object library nuvtestusbbus into a test program gives the device
// library's process-wide USB back end (nuvara::UsbBackend::system()) as this
// bus, so that what reaches a printer over USB by its URI (the device
// manager's printer threads) reaches the emulator's USB test devices plugged
// here. Nothing of the machine's own USB is ever touched by such a program.

#include "nuvtest/UsbTestBackend.h"

#include <memory>

namespace nuvtest {

// The program's bus (empty until the test plugs devices).
std::shared_ptr<UsbTestBackend> usbTestBus();

} // namespace nuvtest
