#pragma once

#include "com/usb/LibUsbContext.h"
#include <nuvara/com/usb/UsbBackend.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

namespace nuvara {

class Device;
class UsbConnectionPrivate;

// One channel's USB connection to a printer named by its printing-system
// device URI, over the device context that every connection to that URI
// shares (LibUsbContext).
//
// Outside the service a read or a write is one USB transfer. Inside the
// service (_nuvara_is_running_in_nuvservice), while the printing system is
// printing on the printer, a write is parked in the service's resource store
// as "<queue>-Internal-Prn" until the party that feeds the printer takes it,
// and a read takes the printer's status from "<queue>-Internal-Status". The
// service's own work (usbSetServiceWork) goes over USB while the queue hands
// its job to the service's back end: the service feeds the printer then.
//
// No lock of its own: one thread at a time. Time-outs in ms, 0 meaning 30000;
// every wait is bounded by them (1 ms between claim attempts, 10 ms between
// polls, 30 ms after a busy answer).
class UsbConnection
{
public:
    // Over the process's libusb and CUPS.
    UsbConnection();
    // Over these (null: the process's).
    UsbConnection(std::shared_ptr<UsbBackend> backend, std::shared_ptr<UsbPrintingSystem> printing);
    virtual ~UsbConnection();
    UsbConnection(const UsbConnection&) = delete;
    UsbConnection& operator=(const UsbConnection&) = delete;

    // True at once when the held context is open; otherwise gives back the
    // context held, takes the URI's one and answers whether it is open
    // (opening it for the service's own work when that is what follows). The
    // two integers are not used.
    bool usbOpen(const std::string& uri, int, int);
    bool usbIsOpen() const;
    // Gives back the context; the URI, queue name, busy flag and service
    // client stay.
    void usbClose();
    // The resource fallback goes through the service that supervises this
    // device (a new client made from a copy of the record).
    void usbInitService(const Device& device);
    // Whether the transfers that follow are the service's own work (false
    // until told): a job of a queue printing through the service's back end
    // keeps none of that work off the printer (UsbPrintingSystem::jobKeepsOff).
    void usbSetServiceWork(bool serviceWork);

    // The bytes moved (at most `size`), 0 when none came, or a negative code:
    // NUVARA_RC_PRINTER_ENOCOM (no context, no device, transfer failed),
    // NUVARA_RC_PRINTER_EBUSY (the printing system holds the printer),
    // NUVARA_RC_PRINTER_EOTHER, NUVARA_RC_ETIMEOUT, NUVARA_RC_EUNDEFINED.
    int usbRead(char* buffer, std::size_t size, int timeoutMs);
    int usbWrite(const char* data, std::size_t size, int timeoutMs);
    // The device held for an exchange of several transfers until the lock is
    // given back (LibUsbContext::holdExchange); nothing is held without a
    // context.
    std::unique_lock<LibUsbContext::ExchangeLock> holdExchange();

    // The queue's job kept this connection off the printer when last asked
    // (inside the service only).
    bool isBusy() const;
    const std::string& uri() const;
    // The queue that prints to the URI; empty when none.
    const std::string& printer() const;
    LibUsbContext* context() const;

protected:
    // The resource-store steps of the fallback inside the service.
    //
    // The status the other party stored, cut to `size` bytes: its length (at
    // most `size`), or -1 (no service client, no status stored, request failed).
    int readFromResources(char* buffer, std::size_t size, int timeoutMs);
    // Parks the data and waits while the queue prints: `size` once the
    // resource has been taken, NUVARA_RC_ETIMEOUT when the time ran out first
    // and -1 when the job ended first (the resource is deleted in both cases),
    // or -1 without a service client or when it could not be stored.
    int writeToResources(const char* data, std::size_t size, int timeoutMs);
    // Removes the parked resource; 0, or -1 when the service refused.
    int deleteResource(int timeoutMs);

private:
    std::unique_ptr<UsbConnectionPrivate> d;
};

} // namespace nuvara
