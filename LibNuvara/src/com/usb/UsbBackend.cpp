#include <nuvara/com/usb/UsbBackend.h>

#include "com/usb/LibUsbBackend.h"

namespace nuvara {

UsbBackend::~UsbBackend() = default;

std::shared_ptr<UsbBackend> UsbBackend::system()
{
    // Never destroyed: contexts that live until the process ends may still
    // call it from static destructors.
    static const auto* backend = new std::shared_ptr<UsbBackend>(std::make_shared<LibUsbBackend>());
    return *backend;
}

} // namespace nuvara
