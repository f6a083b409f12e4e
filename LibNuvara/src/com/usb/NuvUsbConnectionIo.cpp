#include "com/usb/NuvUsbConnectionIo.h"

#include "com/io/IoLog.h"
#include "com/io/StepTime.h"
#include "com/usb/NuvUsbConnectionIoPrivate.h"
#include "com/usb/UsbTiming.h"
#include <nuvara/com/Device.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <thread>

namespace nuvara {

NuvUsbConnectionIo::NuvUsbConnectionIo(const std::string& uri) : NuvUsbConnectionIo(uri, nullptr, nullptr) {}

NuvUsbConnectionIo::NuvUsbConnectionIo(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                                       std::shared_ptr<UsbPrintingSystem> printing)
    : NuvConnectionIo(uri),
      _private(std::make_unique<NuvUsbConnectionIoPrivate>(std::move(backend), std::move(printing)))
{
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "new NuvUsbConnectionIo(" << _uri << ")";
}

NuvUsbConnectionIo::~NuvUsbConnectionIo() = default;

std::string NuvUsbConnectionIo::name() const
{
    return _uri;
}

nuvara_link_e NuvUsbConnectionIo::linkType() const
{
    return NUVARA_LINK_USB;
}

bool NuvUsbConnectionIo::ioOpen()
{
    return _private->usbOpen(_uri, 0, 1);
}

void NuvUsbConnectionIo::ioSetServiceQueueJobsOwned(bool owned)
{
    NuvConnectionIo::ioSetServiceQueueJobsOwned(owned);
    _private->usbSetServiceWork(owned);
}

bool NuvUsbConnectionIo::ioIsOpen() const
{
    return _private->usbIsOpen();
}

void NuvUsbConnectionIo::ioClose()
{
    _private->usbClose();
}

bool NuvUsbConnectionIo::ioIsForceClearPrinterUsbBufferOn() const
{
    return _forceClearPrinterUsbBuffer;
}

void NuvUsbConnectionIo::ioSetForceClearPrinterUsbBuffer(bool on)
{
    _forceClearPrinterUsbBuffer = on;
}

std::pair<bool, bool> NuvUsbConnectionIo::ioSupportedFeatures()
{
    return {false, true};
}

std::size_t NuvUsbConnectionIo::ioWritePacketSize(std::size_t remaining)
{
    if (_private->isBusy()) {
        return remaining;
    }
    return NuvConnectionIo::ioWritePacketSize(remaining);
}

int NuvUsbConnectionIo::ioReadStatus(int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    int rc = NuvConnectionIo::ioReadStatus(stepTime(timeout));
    if (rc >= 0) {
        rc = NuvConnectionIo::ioReadStatus(stepTime(timeout));
    }
    if (rc < 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_WARNING) << "Failed to read status, rc=" << rc;
    }
    return rc;
}

bool NuvUsbConnectionIo::ioIsUsb() const
{
    return true;
}

int NuvUsbConnectionIo::ioGetSynchroMode()
{
    if (ioIsForceClearPrinterUsbBufferOn()) {
        return 1;
    }
    return ioIsBrisca() ? 1 : 2;
}

int NuvUsbConnectionIo::ioInternalRead(char* buf, std::size_t max, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    int rc = 0;
    for (;;) {
        rc = _private->usbRead(buf, max, stepTime(timeout));
        if (rc != 0) {
            break;
        }
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "unexpected read of 0 bytes, retrying";
        if (timeout.remainingMs() <= 0) {
            break;
        }
        nuvcore::Clock::sleepFor(kUsbPollDelay);
    }
    ioSetStatus(buf, rc);
    return rc;
}

int NuvUsbConnectionIo::ioInternalWrite(const char* buf, std::size_t n, int timeoutMs)
{
    return _private->usbWrite(buf, n, timeoutMs);
}

int NuvUsbConnectionIo::ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                                      int timeoutMs)
{
    const auto held = _private->holdExchange();
    return NuvConnectionIo::ioSendCommand(cmd, cmdLen, reply, replyMax, timeoutMs);
}

int NuvUsbConnectionIo::ioBlockingWrite(const char* buf, std::size_t n, int timeoutMs)
{
    const auto held = _private->holdExchange();
    return NuvConnectionIo::ioBlockingWrite(buf, n, timeoutMs);
}

int NuvUsbConnectionIo::ioInternalClearPrinterReply(int timeoutMs)
{
    const auto held = _private->holdExchange();
    return NuvConnectionIo::ioInternalClearPrinterReply(timeoutMs);
}

std::shared_ptr<void> NuvUsbConnectionIo::holdExchange()
{
    return std::make_shared<std::unique_lock<LibUsbContext::ExchangeLock>>(_private->holdExchange());
}

void NuvUsbConnectionIo::ioInitService(const Device& device)
{
    _private->usbInitService(device);
}

UsbConnection& NuvUsbConnectionIo::connection()
{
    return *_private;
}

} // namespace nuvara
