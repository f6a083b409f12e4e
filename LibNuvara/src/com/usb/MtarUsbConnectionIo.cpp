#include "com/usb/MtarUsbConnectionIo.h"

#include "com/usb/MtarUsbConnectionIoPrivate.h"

#include <nuvcore/Log.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>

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
    _kept.clear();
    return _private->usbOpen(_uri, 1, 0);
}

void MtarUsbConnectionIo::ioSetServiceQueueJobsOwned(bool owned)
{
    MtarConnectionIo::ioSetServiceQueueJobsOwned(owned);
    _private->usbSetServiceWork(owned);
}

bool MtarUsbConnectionIo::ioIsOpen() const
{
    return _private->usbIsOpen();
}

void MtarUsbConnectionIo::ioClose()
{
    _kept.clear();
    _private->usbClose();
}

int MtarUsbConnectionIo::ioRead(char* buf, std::size_t max, int timeoutMs)
{
    if (buf == nullptr || max == 0) {
        return _private->usbRead(buf, max, timeoutMs);
    }
    const std::size_t given = std::min(max, _kept.size());
    std::copy(_kept.begin(), _kept.begin() + static_cast<std::ptrdiff_t>(given), buf);
    _kept.erase(_kept.begin(), _kept.begin() + static_cast<std::ptrdiff_t>(given));
    if (given == max) {
        return static_cast<int>(given);
    }
    const int rc = readPackets(buf + given, max - given, timeoutMs);
    if (rc < 0) {
        return given != 0 ? static_cast<int>(given) : rc;
    }
    return static_cast<int>(given) + rc;
}

int MtarUsbConnectionIo::readPackets(char* buf, std::size_t max, int timeoutMs)
{
    if (max % kMaxPacketSize == 0) {
        return _private->usbRead(buf, max, timeoutMs);
    }
    std::vector<char> packets((max / kMaxPacketSize + 1) * kMaxPacketSize);
    const int rc = _private->usbRead(packets.data(), packets.size(), timeoutMs);
    if (rc <= 0) {
        return rc;
    }
    const std::size_t got = static_cast<std::size_t>(rc);
    const std::size_t given = std::min(got, max);
    std::copy(packets.begin(), packets.begin() + static_cast<std::ptrdiff_t>(given), buf);
    _kept.assign(packets.begin() + static_cast<std::ptrdiff_t>(given),
                 packets.begin() + static_cast<std::ptrdiff_t>(got));
    return static_cast<int>(given);
}

int MtarUsbConnectionIo::ioWrite(const char* buf, std::size_t n, int timeoutMs)
{
    return _private->usbWrite(buf, n, timeoutMs);
}

UsbConnection& MtarUsbConnectionIo::connection()
{
    return *_private;
}

std::shared_ptr<void> MtarUsbConnectionIo::holdExchange()
{
    return std::make_shared<std::unique_lock<LibUsbContext::ExchangeLock>>(_private->holdExchange());
}

} // namespace nuvara
