#pragma once

#include "nuvemu/EmulatorClock.h"
#include "nuvemu/Printer.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace nuvemu {

// The emulated printer seen as a USB printer on an emulated bus, for tests of
// USB transports: its descriptors and strings, interface 0 with a bulk IN and
// a bulk OUT endpoint, its class requests, and the misbehaviours of a real bus
// (time-outs, partial transfers, a refused claim, a kernel driver holding the
// interface, a device that goes away and comes back).
//
// The same Printer core answers as over TCP: the bytes written to the OUT
// endpoint pile up until the host next reads from the IN endpoint; that read
// hands everything piled up to Printer::exchange() as one request (transport
// "usb") and the answer becomes the next reply chunk in the IN queue, ready
// after the reply latency (and a Delay fault's wait). A chunk goes out in as
// many IN transfers as the host's buffers need; its end ends a transfer, as a
// short packet does.
//
// A read with nothing ready waits for the next chunk to be ready, or for its
// time-out. The class request "send status" (type 0x21, request 1) makes the
// next read that finds nothing ready answer at once with a status-only
// exchange (the empty text and the status block): the printer answers a
// status request even while a reply is still being prepared.
//
// Faults of the Printer shape the answer as over TCP: NoAnswer keeps the IN
// endpoint silent for its hold time, Reset stalls the read that fetches the
// answer (a pipe error), CutReply and Garbage change the chunk.
//
// This class knows nothing of any USB library: an adapter maps its calls and
// Status values to the host library's. Every member is thread-safe; a read
// that waits is woken by unplug(). Printer handlers and observers may call the
// device (unplug() from a command handler is a device that goes away in the
// middle of an exchange).
class UsbTestDevice
{
public:
    // What a USB operation answers, after the outcomes of a USB stack.
    enum class Status
    {
        Ok,
        Io,           // the transfer failed (for example an endpoint used without its interface claimed)
        InvalidParam, // string index 0, a bad endpoint
        Access,       // no permission to open
        NoDevice,     // the device is gone, or this handle belongs to an earlier plug
        NotFound,     // the interface is not claimed (release)
        Busy,         // the interface is held by a kernel driver or another process
        Timeout,
        Overflow,
        Pipe, // the endpoint stalled
        Other,
    };

    // What the device reports about itself. A string that is empty has no
    // descriptor (its index is 0).
    struct Identity
    {
        std::uint16_t vendorId = 0x3E2B;
        std::uint16_t productId = 0x0B20;
        std::string manufacturer = "Nuvara";
        std::string product = "Corvel 2";
        std::string serial = "K2A00123";
        std::uint8_t bus = 1;
        std::vector<std::uint8_t> ports{1}; // the port path from the root hub
        // The endpoints of the first alternate setting of interface 0, in
        // descriptor order.
        std::vector<std::uint8_t> endpoints{0x81, 0x02};
        // The IEEE 1284 device id answered to GET_DEVICE_ID; made from the
        // strings when empty.
        std::string deviceId;
    };

    struct DeviceDescriptor
    {
        std::uint16_t vendorId = 0;
        std::uint16_t productId = 0;
        std::uint8_t manufacturerIndex = 0;
        std::uint8_t productIndex = 0;
        std::uint8_t serialIndex = 0;
    };

    // The result of a transfer: its status and how many bytes moved (also
    // when it timed out).
    struct Transfer
    {
        Status status = Status::Ok;
        std::size_t transferred = 0;
    };

    // One control request as the device received it.
    struct ControlRequest
    {
        std::uint8_t requestType = 0;
        std::uint8_t request = 0;
        std::uint16_t value = 0;
        std::uint16_t index = 0;
        std::size_t length = 0;
        std::chrono::milliseconds timeout{0};
    };

    using Handle = int;

    static constexpr std::uint8_t kManufacturerIndex = 1;
    static constexpr std::uint8_t kProductIndex = 2;
    static constexpr std::uint8_t kSerialIndex = 3;
    // Printer class requests of interface 0.
    static constexpr std::uint8_t kClassIn = 0xA1;    // device to host, class, interface
    static constexpr std::uint8_t kClassOut = 0x21;   // host to device, class, interface
    static constexpr std::uint8_t kGetDeviceId = 0;   // kClassIn: 2-byte big-endian length, then the id
    static constexpr std::uint8_t kGetPortStatus = 1; // kClassIn: one byte
    static constexpr std::uint8_t kSendStatus = 1;    // kClassOut, no data
    static constexpr std::uint8_t kSoftReset = 2;     // kClassOut: drops what is piled up and queued
    // GET_PORT_STATUS of an idle printer: selected, no error.
    static constexpr std::uint8_t kPortStatusOk = 0x18;

    // The Montaro retransfer printer of the model table: the maker's mark,
    // vendor id 0x3F4D, product id 0x0022, product "Montaro".
    static Identity montaroIdentity();
    // The identity of a printer of that family (PrinterProfile::kTextFamily or
    // kMontaroFamily): the default Identity or montaroIdentity().
    static Identity identityFor(const std::string& family);

    // A device with its own printer.
    UsbTestDevice();
    explicit UsbTestDevice(const Identity& identity);
    // A device with its own printer made from the profile, with the identity
    // of the profile's family.
    explicit UsbTestDevice(const PrinterProfile& profile);
    // A device over a printer that the caller keeps alive, for example the
    // printer of an Emulator, so that the same printer answers over TCP too;
    // it takes the identity of the printer's family (Printer::family()).
    explicit UsbTestDevice(Printer& printer);
    UsbTestDevice(Printer& printer, const Identity& identity);
    ~UsbTestDevice();
    UsbTestDevice(const UsbTestDevice&) = delete;
    UsbTestDevice& operator=(const UsbTestDevice&) = delete;

    Printer& printer() { return *printer_; }
    const Identity& identity() const { return identity_; }

    // --- Bus ------------------------------------------------------------------

    bool attached() const;
    // The address of the current plug; every plug gives a new one.
    std::uint8_t address() const;
    // The device goes away: it leaves the bus, every handle fails with
    // NoDevice from now on (reads that wait are woken), and what was piled up
    // or queued is lost.
    void unplug();
    // The device comes back with a new address; handles of the earlier plug
    // stay dead.
    void replug();

    // --- Host side: what a USB stack does with the device -----------------------

    Status deviceDescriptor(DeviceDescriptor* out) const;
    // The endpoint addresses of the first alternate setting of interface 0 of
    // the active configuration.
    Status activeConfigEndpoints(std::vector<std::uint8_t>* out) const;
    // Opens the device at `address` (the plug the host saw in its list).
    Status open(std::uint8_t address, Handle* out);
    // Closing releases what the handle claimed; closing twice does nothing.
    void close(Handle handle);
    // The string of that index, as text; InvalidParam for index 0 or an index
    // the device does not have.
    Status stringDescriptor(Handle handle, std::uint8_t index, std::string* out);
    void setAutoDetachKernelDriver(Handle handle, bool enable);
    // Claims interface 0 (the only one). Busy while a kernel driver holds it
    // and auto-detach is off, or while another handle holds it.
    Status claim(Handle handle, int interfaceNumber);
    Status release(Handle handle, int interfaceNumber);
    // A control transfer; `data` receives up to `length` bytes of an IN
    // request. Time-outs are those of the host (0: none).
    Status control(Handle handle, std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                   std::uint16_t index, unsigned char* data, std::size_t length, std::size_t* transferred,
                   std::chrono::milliseconds timeout);
    Transfer bulkOut(Handle handle, std::uint8_t endpoint, const unsigned char* data, std::size_t length,
                     std::chrono::milliseconds timeout);
    Transfer bulkIn(Handle handle, std::uint8_t endpoint, unsigned char* data, std::size_t length,
                    std::chrono::milliseconds timeout);

    // --- Test side: conditions and faults -------------------------------------

    // How long the printer takes to have a reply ready after the read that
    // fetched its request (0 by default).
    void setReplyLatency(std::chrono::milliseconds latency);
    // The next `times` opens fail with `status` (a negative count: until
    // clearFaults()).
    void failOpen(Status status, int times = 1);
    // The next `times` claims fail with `status`.
    void failClaims(Status status, int times = 1);
    // A kernel driver (usblp) is bound to interface 0: a claim is Busy unless
    // the handle asked for auto-detach, which detaches it for the claim and
    // binds it again at the release.
    void setKernelDriverActive(bool active);
    // String descriptors cannot be read / the descriptors cannot be read.
    void failStrings(bool fail);
    void failDeviceDescriptor(bool fail);
    void failConfigDescriptor(bool fail);
    // The next `times` OUT transfers take `accepted` bytes (at most), then the device
    // stops taking data until the host's time-out ends them.
    void timeoutOut(std::size_t accepted, int times = 1);
    // The next `times` IN transfers (a negative count: until clearFaults())
    // move at most `bytes` bytes each (a short packet ends them early, 0 makes
    // them empty); the rest of the chunk stays queued.
    void limitIn(std::size_t bytes, int times = 1);
    // As a real printer does: a reply goes out in packets of kInPacketSize
    // bytes (the last one shorter), header and data together, and an IN
    // transfer whose buffer is smaller than the next packet fails with
    // Overflow, that packet lost. Off (the default): a chunk goes out in
    // whatever pieces the host's buffers take. Stays until turned off.
    void answerInWholePackets(bool on);
    static constexpr std::size_t kInPacketSize = 512;
    // The IN endpoint answers nothing for this long (status requests
    // included); reads time out meanwhile.
    void stallIn(std::chrono::milliseconds duration);
    // The device goes away when the next IN transfer starts: the request went
    // out, its answer never comes.
    void unplugOnNextIn();
    void clearFaults();

    // --- Record -----------------------------------------------------------------

    // Every byte the OUT endpoint accepted, in order.
    std::string received() const;
    // The bytes not yet handed to the printer.
    std::string pending() const;
    std::vector<ControlRequest> controlRequests() const;
    // The time-outs the host gave its IN transfers, in order.
    std::vector<std::chrono::milliseconds> inTimeouts() const;
    int openCount() const;
    int openHandles() const;
    int claimCount() const;   // successful claims
    int releaseCount() const; // successful releases
    bool claimed() const;
    bool kernelDriverActive() const;
    int detachCount() const; // detaches made by auto-detach

private:
    using Clock = std::chrono::steady_clock;

    struct Chunk
    {
        std::string bytes;
        std::size_t offset = 0;
        Clock::time_point readyAt;                           // the bus latency
        std::optional<EmulatorClock::Deadline> printerReady; // a delayed answer, on the printer's clock
        bool stall = false; // a Reset answer: the read that reaches it stalls
    };

    struct OpenHandle
    {
        std::uint8_t address = 0;
        bool autoDetach = false;
        bool claimed = false;
        bool detached = false; // this handle's claim detached the kernel driver
    };

    struct FaultCount
    {
        Status status = Status::Ok;
        int remaining = 0;
    };

    // The handle's state when it belongs to the current plug; null otherwise.
    OpenHandle* liveHandle(Handle handle);
    // Counts one use of a fault armed for `remaining` uses (negative: no end);
    // false when it is spent.
    static bool take(int& remaining);
    // Ok when `handle` may move data on `endpoint` (an IN endpoint when
    // `in`), else why not.
    Status bulkEndpoint(Handle handle, std::uint8_t endpoint, bool in);
    std::string makeDeviceId() const;
    // Runs one exchange with `request` outside the lock and queues its answer
    // (at the front for a status answer, ready at once).
    void runExchange(std::unique_lock<std::mutex>& lock, std::string request, bool statusAnswer);
    void dropQueues();

    std::unique_ptr<Printer> ownPrinter_;
    Printer* printer_;
    Identity identity_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool attached_ = true;
    std::uint8_t address_ = 2;
    std::map<Handle, OpenHandle> handles_;
    Handle nextHandle_ = 1;
    bool kernelDriver_ = false;

    std::string pendingOut_;
    std::deque<Chunk> in_;
    bool statusRequested_ = false;
    std::optional<Clock::time_point> silentUntil_;
    std::optional<EmulatorClock::Deadline> printerSilentUntil_; // a held answer, on the printer's clock
    std::chrono::milliseconds latency_{0};

    FaultCount openFault_;
    FaultCount claimFault_;
    bool failStrings_ = false;
    bool failDescriptor_ = false;
    bool failConfig_ = false;
    std::size_t outAccepted_ = 0;
    int outTimeouts_ = 0;
    std::size_t inLimit_ = 0;
    bool wholePackets_ = false;
    int inLimited_ = 0;
    bool unplugOnIn_ = false;

    std::string received_;
    std::vector<ControlRequest> controls_;
    std::vector<std::chrono::milliseconds> inTimeouts_;
    int opens_ = 0;
    int claims_ = 0;
    int releases_ = 0;
    int detaches_ = 0;
};

} // namespace nuvemu
