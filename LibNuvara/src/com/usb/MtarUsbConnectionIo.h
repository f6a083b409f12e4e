#pragma once

#include <nuvara/com/io/MtarConnectionIo.h>
#include <nuvara/com/usb/UsbBackend.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace nuvara {

class MtarUsbConnectionIoPrivate;
class UsbConnection;

// The Montaro channel of a USB printer, named by its printing-system device
// URI. Each write is one bulk transfer over the device context that every
// connection to the URI shares; a request is what is written before the next
// read, and its reply may be read in several pieces (the header, then the
// data). The connection holds the device for each whole request
// (holdExchange), so another connection's request never takes its reply.
// The printer sends header and data in the same packets, so reads move whole
// packets of kMaxPacketSize bytes and keep what the caller did not ask for
// yet for the next read. Reserving and releasing send nothing. The
// connection never gets a service client, so it has no resource fallback.
class MtarUsbConnectionIo : public MtarConnectionIo
{
public:
    // Over the process's libusb and CUPS.
    explicit MtarUsbConnectionIo(const std::string& uri);
    // Over these (null: the process's), for tests and other buses.
    MtarUsbConnectionIo(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                        std::shared_ptr<UsbPrintingSystem> printing = nullptr);
    ~MtarUsbConnectionIo() override;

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

    // The largest bulk packet (high speed; full speed's 64 divides it): a
    // transfer of whole such packets never overflows.
    static constexpr std::size_t kMaxPacketSize = 512;

    // The bytes kept from the last transfer, then, when they do not fill the
    // buffer, one transfer: the bytes given (at most the size), 0, or
    // UsbConnection's negative codes when nothing was kept either.
    int ioRead(char* buf, std::size_t max, int timeoutMs) override;
    int ioWrite(const char* buf, std::size_t n, int timeoutMs) override;

    UsbConnection& connection();
    // The device held for a request: its header, its data and the reply.
    std::shared_ptr<void> holdExchange() override;

private:
    // One transfer of whole packets into buf; what exceeds max is kept.
    int readPackets(char* buf, std::size_t max, int timeoutMs);

    std::unique_ptr<MtarUsbConnectionIoPrivate> _private;
    std::vector<char> _kept;
};

} // namespace nuvara
