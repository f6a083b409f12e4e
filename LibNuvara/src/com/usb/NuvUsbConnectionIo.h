#pragma once

#include <nuvara/com/io/NuvConnectionIo.h>
#include <nuvara/com/usb/UsbBackend.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace nuvara {

class Device;
class NuvUsbConnectionIoPrivate;
class UsbConnection;

// The text-protocol channel of a USB printer, named by its printing-system
// device URI ("usb://Nuvara/Corvel%202?serial=K2A00123").
//
// Every exchange is one bulk transfer each way over the device context shared
// by all connections to the URI (LibUsbContext); interface 0 is claimed only
// around each transfer. A printer without a reply ready answers a read with
// its status (an empty reply text), which the channel reads over: the reply
// of the command comes with a later read. Brisca printers, and any printer
// once the force-clear switch is on, get their reply buffer cleared before
// each command; the others get 50 ms between a command and its reply.
//
// Inside the service, while the printing system prints on the printer, the
// connection goes through the service's resource store (UsbConnection).
// One caller at a time, as every channel. The connections of other threads
// to the same printer share its endpoints: a command with its reply, a
// blocking write with its acknowledgement, the clearing of the reply buffer
// and a reservation with its confirmation hold the device from their first
// transfer to their last, so that no other connection reads or writes in
// between.
class NuvUsbConnectionIo : public NuvConnectionIo
{
public:
    // Over the process's libusb and CUPS.
    explicit NuvUsbConnectionIo(const std::string& uri);
    // Over these (null: the process's), for tests and other buses.
    NuvUsbConnectionIo(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                       std::shared_ptr<UsbPrintingSystem> printing = nullptr);
    ~NuvUsbConnectionIo() override;

    // The URI.
    std::string name() const override;
    nuvara_link_e linkType() const override;
    // Takes the URI's device context: true when its device is open.
    bool ioOpen() override;
    bool ioIsOpen() const override;
    // Gives the device context back.
    void ioClose() override;
    // Also tells the USB connection: the service's own work goes over USB
    // while the queue hands its job to the service's back end.
    void ioSetServiceQueueJobsOwned(bool owned) override;
    bool ioIsForceClearPrinterUsbBufferOn() const override;
    void ioSetForceClearPrinterUsbBuffer(bool on) override;
    std::pair<bool, bool> ioSupportedFeatures() override;
    // The whole block while the printing system holds the printer (it goes
    // to the resource store in one piece); otherwise at most 262144 bytes.
    std::size_t ioWritePacketSize(std::size_t remaining) override;
    // Two status reads, the second one's result: the first may only fetch a
    // reply still waiting in the printer.
    int ioReadStatus(int timeoutMs) override;
    bool ioIsUsb() const override;
    // 1 with force-clear on or for a Brisca printer, else 2.
    int ioGetSynchroMode() override;
    // Reads again every 10 ms while a transfer brings nothing, until the
    // time-out; then hands the chunk (or the failure) to the status cache.
    // The byte count, 0 when nothing came, or UsbConnection's codes.
    int ioInternalRead(char* buf, std::size_t max, int timeoutMs) override;
    int ioInternalWrite(const char* buf, std::size_t n, int timeoutMs) override;
    // The text command I/O's exchanges, each with the device held.
    using NuvConnectionIo::ioSendCommand;
    int ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                      int timeoutMs) override;
    int ioBlockingWrite(const char* buf, std::size_t n, int timeoutMs) override;
    int ioInternalClearPrinterReply(int timeoutMs) override;
    // The resource fallback inside the service goes through the service that
    // supervises this device.
    virtual void ioInitService(const Device& device);

    UsbConnection& connection();

    // The device held, among others from a reservation's write to its "OK".
    std::shared_ptr<void> holdExchange() override;

private:
    std::unique_ptr<NuvUsbConnectionIoPrivate> _private;
};

} // namespace nuvara
