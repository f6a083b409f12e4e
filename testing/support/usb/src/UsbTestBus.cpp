// The definitions of the device library's back-end seam for a test program:
// the linker takes these before the library's own, which it then never pulls
// from its archive (they are the only two functions of that member).

#include "nuvtest/UsbTestBus.h"

namespace nuvtest {

std::shared_ptr<UsbTestBackend> usbTestBus()
{
    // Never destroyed, as the library's own: contexts that live until the
    // program ends may still call it from static destructors.
    static const auto* bus = new std::shared_ptr<UsbTestBackend>(std::make_shared<UsbTestBackend>());
    return *bus;
}

} // namespace nuvtest

namespace nuvara {

UsbBackend::~UsbBackend() = default;

std::shared_ptr<UsbBackend> UsbBackend::system()
{
    return nuvtest::usbTestBus();
}

} // namespace nuvara
