#include "com/usb/UsbConnection.h"

#include "c/nuvara_rc.h"
#include "com/Device.h"
#include "com/usb/LibUsbContext.h"
#include "com/usb/NuvServiceFlag.h"
#include "com/usb/UsbConnectionPrivate.h"
#include "com/usb/UsbTiming.h"
#include "utils/Timeout.h"

#include "Log.h"

#include <thread>

#define USB_LOG(priority) NUV_LOG("LibNuvara", Poco::Message::priority)

namespace nuvara {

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
    return d->context->isOpen();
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

int UsbConnection::usbWrite(const char* data, std::size_t size, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    if (d->context == nullptr) {
        USB_LOG(PRIO_ERROR) << "--> Invalid context. WRITE: FAILED";
        return NUVARA_RC_PRINTER_ENOCOM;
    }

    int result = NUVARA_RC_PRINTER_ENOCOM;
    if (!_nuvara_is_running_in_nuvservice) {
        USB_LOG(PRIO_TRACE) << "--> WRITE: Write to USB";
        result = d->context->write(data, size, usbStepTime(timeout));
        if (result > 0) {
            return result;
        }
    } else {
        // The printing system may take the printer at any moment: while it
        // prints, the data goes to the resource store for the party that
        // feeds the printer, and back to USB once the job is over.
        while (timeout.remainingMs() > 0) {
            bool toResources = d->busy;
            if (!toResources) {
                USB_LOG(PRIO_TRACE) << "--> WRITE: Write to USB";
                result = d->context->write(data, size, usbStepTime(timeout));
                if (result == NUVARA_RC_PRINTER_EBUSY) {
                    USB_LOG(PRIO_TRACE) << "--> WRITE: Write from usb failed: Printer busy";
                    std::this_thread::sleep_for(kUsbBusyDelay);
                    d->busy = d->printing->hasRunningJob(d->printer);
                    toResources = d->busy;
                } else if (result == NUVARA_RC_PRINTER_ENOCOM) {
                    break;
                } else {
                    toResources = d->busy;
                }
                if (!toResources) {
                    if (result > 0) {
                        return result;
                    }
                    if (result == 0) {
                        break;
                    }
                    continue;
                }
            }

            USB_LOG(PRIO_TRACE) << "--> WRITE: Print job in progress, write to RESOURCES STORE";
            result = writeToResources(data, size, usbStepTime(timeout));
            if (result > 0) {
                return result;
            }
            if (result == 0) {
                break;
            }
            USB_LOG(PRIO_TRACE) << "--> WRITE: Write to RESOURCES STORE FAILED";
            std::this_thread::sleep_for(kUsbBusyDelay);
            d->busy = d->printing->hasRunningJob(d->printer);
        }
    }

    if (d->busy && timeout.remainingMs() <= 0) {
        USB_LOG(PRIO_ERROR) << "--> WRITE: FAILED (timeout). Printer is currently busy";
        return NUVARA_RC_PRINTER_EBUSY;
    }
    if (result < 0) {
        USB_LOG(PRIO_ERROR) << "--> WRITE: FAILED n=" << result;
        return result;
    }
    return 0;
}

int UsbConnection::usbRead(char* buffer, std::size_t size, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    if (d->context == nullptr) {
        USB_LOG(PRIO_ERROR) << "--> Invalid context. READ: FAILED";
        return NUVARA_RC_PRINTER_ENOCOM;
    }

    int result = NUVARA_RC_PRINTER_ENOCOM;
    if (!_nuvara_is_running_in_nuvservice) {
        USB_LOG(PRIO_TRACE) << "--> READ: Read from USB";
        result = d->context->read(buffer, size, usbStepTime(timeout));
        if (result > 0) {
            return result;
        }
    } else {
        d->busy = d->printing->hasRunningJob(d->printer);
        while (timeout.remainingMs() > 0) {
            bool fromResources = d->busy;
            if (!fromResources) {
                USB_LOG(PRIO_TRACE) << "--> READ: Read from USB";
                result = d->context->read(buffer, size, usbStepTime(timeout));
                if (result == NUVARA_RC_PRINTER_EBUSY) {
                    USB_LOG(PRIO_TRACE) << "--> READ: Read from usb failed: Printer busy";
                    std::this_thread::sleep_for(kUsbBusyDelay);
                    d->busy = d->printing->hasRunningJob(d->printer);
                    fromResources = d->busy;
                } else if (result == NUVARA_RC_PRINTER_ENOCOM) {
                    break;
                } else {
                    fromResources = d->busy;
                }
                if (!fromResources) {
                    if (result > 0) {
                        return result;
                    }
                    if (result == 0) {
                        break;
                    }
                    continue;
                }
            }

            USB_LOG(PRIO_TRACE) << "--> READ: Read from Nuvservice";
            result = readFromResources(buffer, size, usbStepTime(timeout));
            if (result == 1 && buffer[0] == '\0') {
                // The other party found nothing to read either.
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
            USB_LOG(PRIO_TRACE) << "--> READ: Read from Nuvservice: FAIl";
            std::this_thread::sleep_for(kUsbBusyDelay);
            d->busy = d->printing->hasRunningJob(d->printer);
        }
    }

    if (d->busy && timeout.remainingMs() <= 0 && result != NUVARA_RC_PRINTER_ENOCOM) {
        USB_LOG(PRIO_ERROR) << "--> READ: FAILED (timeout). Printer is currently busy";
        return NUVARA_RC_PRINTER_EBUSY;
    }
    if (result < 0) {
        USB_LOG(PRIO_ERROR) << "--> READ: FAILED n=" << result;
        return result;
    }
    return 0;
}

} // namespace nuvara
