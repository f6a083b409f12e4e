#include "com/usb/UsbConnection.h"

#include "com/io/StepTime.h"
#include "com/usb/LibUsbContext.h"
#include "com/usb/UsbConnectionPrivate.h"
#include "com/usb/UsbTiming.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/usb/NuvServiceFlag.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <climits>
#include <thread>

#define USB_LOG(priority) NUV_LOG("LibNuvara", Poco::Message::priority)

namespace nuvara {

namespace {

// The log lines of one direction of a transfer.
struct TransferTexts
{
    const char* direction;
    const char* toUsb;
    const char* usbBusy;
    const char* toStore;
    const char* storeFailed;
};

// What a read from the resource store answers when the other party stored an
// empty status.
constexpr int kEmptyStatus = INT_MIN;

// One read or write: over USB outside the service; inside it, the printing
// system may take the printer at any moment: while it prints, the bytes go
// through the resource store (the party that feeds the printer takes parked
// data and leaves its status), and over USB again once the job is over.
// `usbStep(ms)` and `storeStep(ms)` make one attempt each way.
template <typename UsbStep, typename StoreStep>
int transfer(UsbConnectionPrivate& d, const TransferTexts& texts, bool reading, int timeoutMs,
             UsbStep usbStep, StoreStep storeStep)
{
    const Timeout timeout(timeoutMs);
    if (d.context == nullptr) {
        USB_LOG(PRIO_ERROR) << "--> Invalid context. " << texts.direction << ": FAILED";
        return NUVARA_RC_PRINTER_ENOCOM;
    }

    int result = NUVARA_RC_PRINTER_ENOCOM;
    if (!_nuvara_is_running_in_nuvservice) {
        USB_LOG(PRIO_TRACE) << texts.toUsb;
        result = usbStep(stepTime(timeout));
        if (result > 0) {
            return result;
        }
    } else {
        if (reading) {
            d.busy = d.printing->jobKeepsOff(d.printer, d.serviceWork);
        }
        while (timeout.remainingMs() > 0) {
            bool viaStore = d.busy;
            if (!viaStore) {
                USB_LOG(PRIO_TRACE) << texts.toUsb;
                result = usbStep(stepTime(timeout));
                if (result == NUVARA_RC_PRINTER_EBUSY) {
                    USB_LOG(PRIO_TRACE) << texts.usbBusy;
                    nuvcore::Clock::sleepFor(kUsbBusyDelay);
                    d.busy = d.printing->jobKeepsOff(d.printer, d.serviceWork);
                } else if (result == NUVARA_RC_PRINTER_ENOCOM) {
                    break;
                }
                viaStore = d.busy;
                if (!viaStore) {
                    if (result > 0) {
                        return result;
                    }
                    if (result == 0) {
                        break;
                    }
                    continue;
                }
            }

            USB_LOG(PRIO_TRACE) << texts.toStore;
            result = storeStep(stepTime(timeout));
            if (result == kEmptyStatus) {
                USB_LOG(PRIO_TRACE) << "----> READ: Empty status";
                result = NUVARA_RC_PRINTER_ENOCOM;
                break;
            }
            if (result > 0) {
                return result;
            }
            if (result == 0) {
                break;
            }
            USB_LOG(PRIO_TRACE) << texts.storeFailed;
            nuvcore::Clock::sleepFor(kUsbBusyDelay);
            d.busy = d.printing->jobKeepsOff(d.printer, d.serviceWork);
        }
    }

    // A read that ended without the printer (the store held an empty status)
    // answers so, busy queue or not.
    if (d.busy && timeout.remainingMs() <= 0 && !(reading && result == NUVARA_RC_PRINTER_ENOCOM)) {
        USB_LOG(PRIO_ERROR) << "--> " << texts.direction << ": FAILED (timeout). Printer is currently busy";
        return NUVARA_RC_PRINTER_EBUSY;
    }
    if (result < 0) {
        USB_LOG(PRIO_ERROR) << "--> " << texts.direction << ": FAILED n=" << result;
        return result;
    }
    return 0;
}

} // namespace

UsbConnectionPrivate::UsbConnectionPrivate(std::shared_ptr<UsbBackend> backend_,
                                           std::shared_ptr<UsbPrintingSystem> printing_)
    : backend(backend_ ? std::move(backend_) : UsbBackend::system()),
      printing(printing_ ? std::move(printing_) : UsbPrintingSystem::system())
{
}

UsbConnectionPrivate::~UsbConnectionPrivate() = default;

UsbConnection::UsbConnection() : UsbConnection(nullptr, nullptr) {}

UsbConnection::UsbConnection(std::shared_ptr<UsbBackend> backend, std::shared_ptr<UsbPrintingSystem> printing)
    : d(std::make_unique<UsbConnectionPrivate>(std::move(backend), std::move(printing)))
{
}

UsbConnection::~UsbConnection()
{
    LibUsbContext::release(d->context);
    d->context = nullptr;
}

bool UsbConnection::usbOpen(const std::string& uri, int, int)
{
    if (d->context != nullptr && d->context->isOpen()) {
        return true;
    }
    LibUsbContext::release(d->context);
    d->context = nullptr;
    d->uri = uri;
    d->printer = d->printing->findName(uri);
    d->context = LibUsbContext::acquire(uri, d->backend, d->printing);
    // The registry opens the device for no one's work in particular; the
    // service's own work gets past a job that the service prints.
    return d->context->isOpen() || (d->serviceWork && d->context->open(true));
}

bool UsbConnection::usbIsOpen() const
{
    return d->context != nullptr && d->context->isOpen();
}

void UsbConnection::usbClose()
{
    LibUsbContext::release(d->context);
    d->context = nullptr;
}

void UsbConnection::usbSetServiceWork(bool serviceWork)
{
    if (serviceWork == d->serviceWork) {
        return;
    }
    d->serviceWork = serviceWork;
    // A write goes by the last answer: that of the other work no longer holds.
    if (_nuvara_is_running_in_nuvservice) {
        d->busy = d->printing->jobKeepsOff(d->printer, serviceWork);
    }
}

void UsbConnection::usbInitService(const Device& device)
{
    d->service = std::make_unique<NuvService>(Device(device));
}

bool UsbConnection::isBusy() const
{
    return d->busy;
}

const std::string& UsbConnection::uri() const
{
    return d->uri;
}

const std::string& UsbConnection::printer() const
{
    return d->printer;
}

LibUsbContext* UsbConnection::context() const
{
    return d->context;
}

std::unique_lock<LibUsbContext::ExchangeLock> UsbConnection::holdExchange()
{
    if (d->context == nullptr) {
        return {};
    }
    return d->context->holdExchange();
}

int UsbConnection::usbWrite(const char* data, std::size_t size, int timeoutMs)
{
    static const TransferTexts texts{"WRITE", "--> WRITE: Write to USB",
                                     "--> WRITE: Write from usb failed: Printer busy",
                                     "--> WRITE: Print job in progress, write to RESOURCES STORE",
                                     "--> WRITE: Write to RESOURCES STORE FAILED"};
    return transfer(
        *d, texts, false, timeoutMs,
        [&](int ms) { return d->context->write(data, size, ms, d->serviceWork); },
        [&](int ms) { return writeToResources(data, size, ms); });
}

int UsbConnection::usbRead(char* buffer, std::size_t size, int timeoutMs)
{
    static const TransferTexts texts{
        "READ", "--> READ: Read from USB", "--> READ: Read from usb failed: Printer busy",
        "--> READ: Read from Nuvservice", "--> READ: Read from Nuvservice: FAIl"};
    return transfer(
        *d, texts, true, timeoutMs,
        [&](int ms) { return d->context->read(buffer, size, ms, d->serviceWork); },
        [&](int ms) {
            const int result = readFromResources(buffer, size, ms);
            // The other party found nothing to read either.
            return result == 1 && buffer[0] == '\0' ? kEmptyStatus : result;
        });
}

} // namespace nuvara
