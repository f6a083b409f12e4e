#include "com/usb/MtarUsbConnectionIo.h"

#include "com/usb/MtarUsbConnectionIoPrivate.h"

#include "Log.h"

namespace nuvara {

MtarUsbConnectionIo::MtarUsbConnectionIo(const std::string& uri) : MtarUsbConnectionIo(uri, nullptr, nullptr)
{
}

MtarUsbConnectionIo::MtarUsbConnectionIo(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                                         std::shared_ptr<UsbPrintingSystem> printing)
    : MtarConnectionIo(uri),
      _private(std::make_unique<MtarUsbConnectionIoPrivate>(std::move(backend), std::move(printing)))
{
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "new MtarUsbConnectionIo(" << _uri << ")";
}

MtarUsbConnectionIo::~MtarUsbConnectionIo() = default;

std::string MtarUsbConnectionIo::name() const
{
    return _uri;
}

nuvara_link_e MtarUsbConnectionIo::linkType() const
{
    return NUVARA_LINK_USB;
}

bool MtarUsbConnectionIo::ioOpen()
{
    return _private->usbOpen(_uri, 1, 0);
}

bool MtarUsbConnectionIo::ioIsOpen() const
{
    return _private->usbIsOpen();
}

void MtarUsbConnectionIo::ioClose()
{
    _private->usbClose();
}

int MtarUsbConnectionIo::ioRead(char* buf, std::size_t max, int timeoutMs)
{
    return _private->usbRead(buf, max, timeoutMs);
}

int MtarUsbConnectionIo::ioWrite(const char* buf, std::size_t n, int timeoutMs)
{
    return _private->usbWrite(buf, n, timeoutMs);
}

UsbConnection& MtarUsbConnectionIo::connection()
{
    return *_private;
}

} // namespace nuvara
