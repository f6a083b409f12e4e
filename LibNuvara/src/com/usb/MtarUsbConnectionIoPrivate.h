#pragma once

#include "com/usb/UsbConnection.h"

namespace nuvara {

// The USB connection of one MtarUsbConnectionIo.
class MtarUsbConnectionIoPrivate : public UsbConnection
{
public:
    using UsbConnection::UsbConnection;
};

} // namespace nuvara
