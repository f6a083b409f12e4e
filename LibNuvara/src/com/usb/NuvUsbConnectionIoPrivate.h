#pragma once

#include "com/usb/UsbConnection.h"

namespace nuvara {

// The USB connection of one NuvUsbConnectionIo.
class NuvUsbConnectionIoPrivate : public UsbConnection
{
public:
    using UsbConnection::UsbConnection;
};

} // namespace nuvara
