#pragma once

#include <nuvara/com/NuvService.h>
#include <nuvara/com/usb/UsbBackend.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include <memory>
#include <string>

namespace nuvara {

class LibUsbContext;

// The state of one UsbConnection.
class UsbConnectionPrivate
{
public:
    UsbConnectionPrivate(std::shared_ptr<UsbBackend> backend, std::shared_ptr<UsbPrintingSystem> printing);
    virtual ~UsbConnectionPrivate();
    UsbConnectionPrivate(const UsbConnectionPrivate&) = delete;
    UsbConnectionPrivate& operator=(const UsbConnectionPrivate&) = delete;

    // The shared device context, held from usbOpen to usbClose.
    LibUsbContext* context = nullptr;
    // The URI last given to usbOpen, and the queue that prints to it.
    std::string uri;
    std::string printer;
    // The queue's job kept this connection off the printer when last asked
    // (changed only inside the service).
    bool busy = false;
    // The transfers are the service's own work (usbSetServiceWork).
    bool serviceWork = false;
    // The client of the service that supervises the printer (usbInitService).
    std::unique_ptr<NuvService> service;

    std::shared_ptr<UsbBackend> backend;
    std::shared_ptr<UsbPrintingSystem> printing;
};

} // namespace nuvara
