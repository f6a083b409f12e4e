#pragma once

#include <nuvara/com/usb/UsbBackend.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nuvara {

// The USB device that a printing-system device URI names ("usb://Acme/Card%20Printer?serial=123"),
// shared by every connection of the process that names the same URI (see
// UsbContextRegistry).
//
// The device is found by comparing the URI with every device's strings, ids
// and location (checkUsbInfo) and stays open between transfers. Interface 0
// is claimed only for the time of one transfer, so that the printing system
// can claim the printer between two transfers; a kernel driver that holds the
// interface (Linux: usblp) is detached for the claim. While the printer's
// queue is printing the device is left alone (NUVARA_RC_PRINTER_EBUSY),
// except by the service's own work while the queue hands its job to the
// service's back end (UsbPrintingSystem::jobKeepsOff): that job waits for
// this very work. Each caller says whose work its transfer is. Any failed
// transfer closes the device; the next transfer opens it again.
//
// Thread-safe: one recursive lock covers each whole transfer with its open,
// claim and release, so transfers never overlap; writes are serialised by a
// write lock. A command and its reply are two transfers, and the printer has
// one reply endpoint for every connection: a connection holds the device for
// the whole exchange (holdExchange), and the transfers of other threads wait
// until it is over. Lock order: registry, exchange lock, write lock, lock,
// claim lock.
class LibUsbContext
{
public:
    // The device's turn: a recursive lock that threads get in the order they
    // asked for it, so that a thread reading the status in a loop never keeps
    // another one's command waiting.
    class ExchangeLock
    {
    public:
        void lock();
        void unlock();

    private:
        std::mutex _mutex;
        std::condition_variable _turn;
        std::thread::id _owner;
        int _depth = 0;
        std::uint64_t _nextTicket = 0;
        std::uint64_t _serving = 0;
    };

    // Endpoints used until the device's configuration names others.
    static constexpr int kDefaultReadEndpoint = 0x81;
    static constexpr int kDefaultWriteEndpoint = 0x02;
    // Class request sent to interface 0 before every read.
    static constexpr std::uint8_t kStatusRequestType = 0x21;
    static constexpr std::uint8_t kStatusRequest = 1;
    // Length of the buffers the string descriptors are read into.
    static constexpr int kStringSize = 64;

    // The context of the URI over the process's libusb and CUPS, shared
    // through the registry; give it back with release().
    static LibUsbContext* acquire(const std::string& uri);
    static LibUsbContext* acquire(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                                  std::shared_ptr<UsbPrintingSystem> printing);
    // Gives back a context from acquire(); the last one deletes it. An
    // unknown context is ignored.
    static void release(LibUsbContext* context);

    // Looks up the printer's queue, initialises the back end and tries to
    // open the device (the result is not kept: each transfer opens it again
    // when needed). Contexts are made by the registry; tests make their own.
    LibUsbContext(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                  std::shared_ptr<UsbPrintingSystem> printing);
    virtual ~LibUsbContext();
    LibUsbContext(const LibUsbContext&) = delete;
    LibUsbContext& operator=(const LibUsbContext&) = delete;

    const std::string& uri() const { return _uri; }
    // The queue whose device-uri is the URI, looked up at construction.
    const std::string& printer() const { return _printer; }
    bool isOpen() const;
    // Opens the device unless it is open, as every transfer does, for the
    // service's own work or not (see read): true when it is open.
    bool open(bool serviceWork);
    int readEndpoint() const;
    int writeEndpoint() const;

    // One bulk transfer from the read endpoint, after the status request.
    // Time-outs in ms, 0 meaning 30000. The bytes received (0 for an empty
    // transfer, at most `size`), or NUVARA_RC_PRINTER_EBUSY (the queue is
    // printing, or a job started while the interface was refused),
    // NUVARA_RC_PRINTER_ENOCOM (no such device, gone, or the transfer failed),
    // NUVARA_RC_PRINTER_EOTHER (interface 0 stayed refused), NUVARA_RC_ETIMEOUT
    // (nothing moved before the time-out), NUVARA_RC_EUNDEFINED (an unexpected
    // claim error persisted). Bytes that came before a time-out are returned
    // as a count. `serviceWork`: the transfer is the service's own work,
    // which a job of a queue printing through the service does not keep off.
    int read(char* buffer, std::size_t size, int timeoutMs, bool serviceWork = false);
    // One bulk transfer to the write endpoint: the bytes sent or the codes of
    // read(). A transfer that timed out after moving some bytes answers their
    // count, so that the caller sends only the rest again.
    int write(const char* data, std::size_t size, int timeoutMs, bool serviceWork = false);
    // Keeps the device to the calling thread until the lock is given back:
    // the reads and writes of other threads wait meanwhile, so that no other
    // connection takes the reply of a command written under it or writes
    // between the two. Recursive, and granted in the order asked for;
    // read() and write() take it too.
    std::unique_lock<ExchangeLock> holdExchange();

protected:
    friend class UsbContextRegistry;

    // 0, or the open failure (NUVARA_RC_PRINTER_EBUSY, NUVARA_RC_PRINTER_ENOCOM).
    // `serviceWork` as for read.
    int _open(bool serviceWork = false);
    void _close();
    // Claims interface 0 within `timeoutMs` (0 or less: one attempt, no
    // retry); 0 or a negative code with the claim count restored.
    int _claim(int timeoutMs, bool serviceWork = false);
    void _release();
    // The read endpoint for `read`, the write endpoint for `!read`.
    int _readOrWrite(char* readBuffer, const char* writeData, std::size_t size, int timeoutMs,
                     bool serviceWork);
    // Applies the endpoint rule of _open to a device: the first two endpoints
    // of its first interface, IN ones becoming the read endpoint.
    void _getEndpoint(UsbDevice* device);

private:
    std::string _uri;
    std::string _printer;
    std::shared_ptr<UsbBackend> _backend;
    std::shared_ptr<UsbPrintingSystem> _printing;
    UsbDeviceHandle* _handle = nullptr;
    ExchangeLock _exchangeLock;
    mutable std::recursive_mutex _lock;
    int _readEndpoint = kDefaultReadEndpoint;
    int _writeEndpoint = kDefaultWriteEndpoint;
    std::mutex _claimLock;
    int _claimCount = 0;
    std::mutex _writeLock;
};

} // namespace nuvara
