/*
 * Plays a USB printer in memory, with one interface, in front of a Printer object. bulkOut() only
 * collects bytes; the next bulkIn() passes them to the printer as one request through
 * runExchange(), which queues the answer as a chunk, and then waits until that chunk is due.
 * mutex_ guards the shared state, and changed_ wakes waiting transfers so that they look at it
 * again. A handle belongs to the address it was opened at, so it stays dead after an unplug and
 * replug. Tests set faults and delays and read back what the host did.
 */
#include "nuvemu/UsbTestDevice.h"

#include <algorithm>
#include <cstring>

namespace nuvemu {

namespace {

constexpr std::uint8_t kDirectionIn = 0x80;
// How often a read looks at the printer's clock while the printer makes it wait.
constexpr std::chrono::milliseconds kPrinterClockPoll{5};

} // namespace

UsbTestDevice::Identity UsbTestDevice::montaroIdentity()
{
    Identity identity;
    identity.vendorId = 0x3F4D;
    identity.productId = 0x0022;
    identity.product = "Montaro";
    identity.serial = "MT000042";
    return identity;
}

UsbTestDevice::Identity UsbTestDevice::identityFor(const std::string& family)
{
    // Every family but Montaro gets the default identity.
    return family == PrinterProfile::kMontaroFamily ? montaroIdentity() : Identity();
}

UsbTestDevice::UsbTestDevice() : UsbTestDevice(Identity()) {}

// The device only points to a printer passed in, which must outlive it; the constructors without
// one create their own in ownPrinter_.
UsbTestDevice::UsbTestDevice(Printer& printer) : UsbTestDevice(printer, identityFor(printer.family())) {}

// printer_ is set from ownPrinter_, so ownPrinter_ has to be declared before it in the class.
UsbTestDevice::UsbTestDevice(const PrinterProfile& profile)
    : ownPrinter_(std::make_unique<Printer>(profile)), printer_(ownPrinter_.get()),
      identity_(identityFor(profile.family))
{
}

UsbTestDevice::UsbTestDevice(const Identity& identity)
    : ownPrinter_(std::make_unique<Printer>()), printer_(ownPrinter_.get()), identity_(identity)
{
}

UsbTestDevice::UsbTestDevice(Printer& printer, const Identity& identity)
    : printer_(&printer), identity_(identity)
{
}

UsbTestDevice::~UsbTestDevice() = default;

// --- Bus ---------------------------------------------------------------------

bool UsbTestDevice::attached() const
{
    std::lock_guard lock(mutex_);
    return attached_;
}

std::uint8_t UsbTestDevice::address() const
{
    std::lock_guard lock(mutex_);
    return address_;
}

// Claims and queued bytes are lost, but the handles stay listed until close(), and the record of
// received bytes and counts is kept.
void UsbTestDevice::unplug()
{
    std::lock_guard lock(mutex_);
    if (!attached_) {
        return;
    }
    attached_ = false;
    for (auto& [id, handle] : handles_) {
        if (handle.detached) {
            // The kernel driver binds again when the device comes back.
            kernelDriver_ = true;
        }
        handle.claimed = false;
        handle.detached = false;
    }
    dropQueues();
    // Ends transfers that are waiting, which then report NoDevice.
    changed_.notify_all();
}

void UsbTestDevice::replug()
{
    std::lock_guard lock(mutex_);
    if (attached_) {
        return;
    }
    // The new address keeps older handles dead, since liveHandle() compares addresses: 5 becomes
    // 6, and 127 wraps to 2.
    attached_ = true;
    // Addresses 1 to 127; the root hub keeps 1.
    address_ = static_cast<std::uint8_t>(address_ >= 127 ? 2 : address_ + 1);
    changed_.notify_all();
}

// Returns null unless the handle is open, the device is plugged in and its address is still the
// one the handle was opened at. The caller must hold mutex_, and the pointer is valid only until
// the entry is erased.
UsbTestDevice::OpenHandle* UsbTestDevice::liveHandle(Handle handle)
{
    const auto it = handles_.find(handle);
    if (it == handles_.end() || !attached_ || it->second.address != address_) {
        return nullptr;
    }
    return &it->second;
}

// Uses up one turn of a counted fault. 0 means off, a positive count runs down (2 gives true,
// true, false), and a negative one stays on.
bool UsbTestDevice::take(int& remaining)
{
    if (remaining == 0) {
        return false;
    }
    if (remaining > 0) {
        --remaining;
    }
    return true;
}

// Common check of both bulk directions, made with mutex_ held. A dead handle is reported first,
// then an endpoint that is unknown or of the other direction, then an interface that is not
// claimed.
UsbTestDevice::Status UsbTestDevice::bulkEndpoint(Handle handle, std::uint8_t endpoint, bool in)
{
    const OpenHandle* h = liveHandle(handle);
    if (h == nullptr) {
        return Status::NoDevice;
    }
    if (((endpoint & kDirectionIn) != 0) != in ||
        std::find(identity_.endpoints.begin(), identity_.endpoints.end(), endpoint) ==
            identity_.endpoints.end()) {
        return Status::NotFound;
    }
    return h->claimed ? Status::Ok : Status::Io;
}

// Forgets traffic under way in both directions, any status request and both kinds of silence.
// received_ is a record and stays. The caller holds mutex_ and wakes the waiters.
void UsbTestDevice::dropQueues()
{
    pendingOut_.clear();
    in_.clear();
    statusRequested_ = false;
    silentUntil_.reset();
    printerSilentUntil_.reset();
}

std::string UsbTestDevice::makeDeviceId() const
{
    // An identifier set in the identity replaces the one built from its fields.
    if (!identity_.deviceId.empty()) {
        return identity_.deviceId;
    }
    return "MFG:" + identity_.manufacturer + ";MDL:" + identity_.product +
           ";CMD:NUV;CLS:PRINTER;SN:" + identity_.serial + ";";
}

// --- Host side ---------------------------------------------------------------

UsbTestDevice::Status UsbTestDevice::deviceDescriptor(DeviceDescriptor* out) const
{
    std::lock_guard lock(mutex_);
    if (!attached_) {
        return Status::NoDevice;
    }
    if (failDescriptor_) {
        return Status::Io;
    }
    out->vendorId = identity_.vendorId;
    out->productId = identity_.productId;
    // In a USB descriptor the string index 0 means that there is no such string.
    out->manufacturerIndex = identity_.manufacturer.empty() ? 0 : kManufacturerIndex;
    out->productIndex = identity_.product.empty() ? 0 : kProductIndex;
    out->serialIndex = identity_.serial.empty() ? 0 : kSerialIndex;
    return Status::Ok;
}

UsbTestDevice::Status UsbTestDevice::activeConfigEndpoints(std::vector<std::uint8_t>* out) const
{
    std::lock_guard lock(mutex_);
    if (!attached_) {
        return Status::NoDevice;
    }
    if (failConfig_) {
        return Status::Io;
    }
    *out = identity_.endpoints;
    return Status::Ok;
}

UsbTestDevice::Status UsbTestDevice::open(std::uint8_t address, Handle* out)
{
    std::lock_guard lock(mutex_);
    if (!attached_ || address != address_) {
        return Status::NoDevice;
    }
    // Comes after the address check, so an open that finds no device does not use up a counted
    // fault.
    if (take(openFault_.remaining)) {
        return openFault_.status;
    }
    // Numbers count up and are not reused after close(), so an old handle cannot reach a newer
    // one's entry.
    const Handle id = nextHandle_++;
    handles_[id] = OpenHandle{address_, false, false, false};
    ++opens_;
    *out = id;
    return Status::Ok;
}

void UsbTestDevice::close(Handle handle)
{
    std::lock_guard lock(mutex_);
    const auto it = handles_.find(handle);
    if (it == handles_.end()) {
        return;
    }
    // Closing without release() also gives the interface back to the kernel driver. For an
    // unplugged device unplug() has already done so.
    if (it->second.detached && attached_) {
        kernelDriver_ = true;
    }
    handles_.erase(it);
    // A read waiting on this handle wakes, finds it gone and returns NoDevice.
    changed_.notify_all();
}

UsbTestDevice::Status UsbTestDevice::stringDescriptor(Handle handle, std::uint8_t index, std::string* out)
{
    std::lock_guard lock(mutex_);
    if (liveHandle(handle) == nullptr) {
        return Status::NoDevice;
    }
    if (failStrings_) {
        return Status::Io;
    }
    const std::string* text = nullptr;
    switch (index) {
    case kManufacturerIndex:
        text = &identity_.manufacturer;
        break;
    case kProductIndex:
        text = &identity_.product;
        break;
    case kSerialIndex:
        text = &identity_.serial;
        break;
    default:
        break;
    }
    // An index that is not known and a string left empty look the same to the host.
    if (text == nullptr || text->empty()) {
        return Status::InvalidParam;
    }
    *out = *text;
    return Status::Ok;
}

void UsbTestDevice::setAutoDetachKernelDriver(Handle handle, bool enable)
{
    std::lock_guard lock(mutex_);
    if (OpenHandle* h = liveHandle(handle)) {
        h->autoDetach = enable;
    }
}

UsbTestDevice::Status UsbTestDevice::claim(Handle handle, int interfaceNumber)
{
    std::lock_guard lock(mutex_);
    OpenHandle* h = liveHandle(handle);
    if (h == nullptr) {
        return Status::NoDevice;
    }
    if (interfaceNumber != 0) {
        return Status::NotFound;
    }
    // Checked before the claimed state, so a counted fault also hits a repeated claim by the same
    // handle.
    if (take(claimFault_.remaining)) {
        return claimFault_.status;
    }
    // Claiming again succeeds but is not counted in claims_.
    if (h->claimed) {
        return Status::Ok;
    }
    // Only one handle at the current address may hold the interface.
    for (const auto& [id, other] : handles_) {
        if (id != handle && other.claimed && other.address == address_) {
            return Status::Busy;
        }
    }
    // The kernel driver gives way only to a handle with automatic detach. `detached` remembers
    // this, so that release(), close() or unplug() can bind the driver again.
    if (kernelDriver_) {
        if (!h->autoDetach) {
            return Status::Busy;
        }
        kernelDriver_ = false;
        h->detached = true;
        ++detaches_;
    }
    h->claimed = true;
    ++claims_;
    return Status::Ok;
}

UsbTestDevice::Status UsbTestDevice::release(Handle handle, int interfaceNumber)
{
    std::lock_guard lock(mutex_);
    OpenHandle* h = liveHandle(handle);
    if (h == nullptr) {
        return Status::NoDevice;
    }
    if (interfaceNumber != 0 || !h->claimed) {
        return Status::NotFound;
    }
    h->claimed = false;
    if (h->detached) {
        h->detached = false;
        kernelDriver_ = true;
    }
    ++releases_;
    return Status::Ok;
}

UsbTestDevice::Status UsbTestDevice::control(Handle handle, std::uint8_t requestType, std::uint8_t request,
                                             std::uint16_t value, std::uint16_t index, unsigned char* data,
                                             std::size_t length, std::size_t* transferred,
                                             std::chrono::milliseconds timeout)
{
    std::lock_guard lock(mutex_);
    if (transferred != nullptr) {
        *transferred = 0;
    }
    if (liveHandle(handle) == nullptr) {
        return Status::NoDevice;
    }
    // Recorded before the request is recognised, so those answered with a stall show up too;
    // requests on a dead handle do not.
    controls_.push_back(ControlRequest{requestType, request, value, index, length, timeout});

    std::string answer;
    if (requestType == kClassIn && request == kGetDeviceId) {
        const std::string id = makeDeviceId();
        // The answer starts with its own length, high byte first, counting these two bytes: an
        // identifier of 300 bytes gives 302, sent as 0x01 0x2E.
        const std::size_t total = id.size() + 2;
        answer.push_back(static_cast<char>((total >> 8) & 0xFF));
        answer.push_back(static_cast<char>(total & 0xFF));
        answer += id;
    } else if (requestType == kClassIn && request == kGetPortStatus) {
        answer.push_back(static_cast<char>(kPortStatusOk));
    } else if (requestType == kClassOut && request == kSendStatus) {
        // Only sets a flag; bulkIn() fetches the status later. Two requests before a read
        // therefore give one answer.
        statusRequested_ = true;
        changed_.notify_all();
        return Status::Ok;
    } else if (requestType == kClassOut && request == kSoftReset) {
        // Drops unsent requests and unread answers, but handles and claims stay.
        dropQueues();
        changed_.notify_all();
        return Status::Ok;
    } else {
        // A request the printer does not know stalls the control pipe.
        return Status::Pipe;
    }
    // A short buffer gets the beginning of the answer, and the transfer still succeeds.
    const std::size_t count = std::min(answer.size(), length);
    if (count != 0 && data != nullptr) {
        std::memcpy(data, answer.data(), count);
    }
    if (transferred != nullptr) {
        *transferred = count;
    }
    return Status::Ok;
}

UsbTestDevice::Transfer UsbTestDevice::bulkOut(Handle handle, std::uint8_t endpoint,
                                               const unsigned char* data, std::size_t length,
                                               std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    if (const Status status = bulkEndpoint(handle, endpoint, false); status != Status::Ok) {
        return {status, 0};
    }
    // A counted timeout accepts at most outAccepted_ bytes; otherwise the whole length is taken at
    // once.
    const bool timesOut = take(outTimeouts_);
    const std::size_t taken = timesOut ? std::min(outAccepted_, length) : length;
    const char* bytes = reinterpret_cast<const char*>(data);
    // Bytes accepted before a timeout stay queued, so they become part of the next request to the
    // printer.
    pendingOut_.append(bytes, taken);
    received_.append(bytes, taken);
    changed_.notify_all();
    if (!timesOut) {
        return {Status::Ok, length};
    }
    // The device takes no more: the transfer ends when the host gives up.
    const std::uint8_t plug = address_;
    // The address is compared as well, because a replug during the wait would leave attached_ true
    // again.
    auto gone = [&] { return !attached_ || address_ != plug; };
    // A timeout of 0 means no limit: the transfer then ends only when the device is unplugged.
    if (timeout.count() > 0) {
        changed_.wait_for(lock, timeout, gone);
    } else {
        changed_.wait(lock, gone);
    }
    return {gone() ? Status::NoDevice : Status::Timeout, taken};
}

// Sends one request to the printer and queues its answer. The lock is held on entry and on return,
// also when the printer throws, but not during the exchange, so other threads can write or unplug
// meanwhile. Callers must therefore check the handle and queues again afterwards.
void UsbTestDevice::runExchange(std::unique_lock<std::mutex>& lock, std::string request, bool statusAnswer)
{
    const std::uint8_t plug = address_;
    lock.unlock();
    Outcome outcome;
    try {
        outcome = printer_->exchange(request, "usb");
    } catch (...) {
        lock.lock();
        throw;
    }
    lock.lock();
    if (!attached_ || address_ != plug) {
        return; // gone while the printer answered: the answer is lost
    }
    const Clock::time_point now = Clock::now();
    Chunk chunk;
    // The set latency delays ordinary answers only; a status answer is ready at once.
    chunk.readyAt = now + (statusAnswer ? std::chrono::milliseconds(0) : latency_);
    // The printer's own delay ends on its clock, so it is kept apart from readyAt, and a read has
    // to satisfy both.
    if (outcome.delay.count() > 0) {
        chunk.printerReady = outcome.waitEnd;
    }
    switch (outcome.delivery) {
    // Nothing is queued; reads get no data until the printer's clock passes waitEnd.
    case Delivery::Silence:
        printerSilentUntil_ = outcome.waitEnd;
        return;
    case Delivery::Reset:
        // Becomes a Pipe status in the read that reaches this chunk.
        chunk.stall = true;
        break;
    case Delivery::Reply:
        // An empty answer makes no chunk, so the read goes on waiting.
        if (outcome.bytes.empty()) {
            return;
        }
        chunk.bytes = std::move(outcome.bytes);
        break;
    }
    if (statusAnswer) {
        // Status goes ahead of queued answers. It is fetched only while the chunk in front is not
        // ready, so that chunk is not cut in two by it unless partly read before.
        in_.push_front(std::move(chunk));
    } else {
        in_.push_back(std::move(chunk));
    }
    changed_.notify_all();
}

UsbTestDevice::Transfer UsbTestDevice::bulkIn(Handle handle, std::uint8_t endpoint, unsigned char* data,
                                              std::size_t length, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    if (const Status status = bulkEndpoint(handle, endpoint, true); status != Status::Ok) {
        return {status, 0};
    }
    inTimeouts_.push_back(timeout);
    // Works once. unplug() locks mutex_ itself, so the lock must be given up first.
    if (unplugOnIn_) {
        unplugOnIn_ = false;
        lock.unlock();
        unplug();
        return {Status::NoDevice, 0};
    }

    // Fixed before the exchange, so the time the printer takes counts against the timeout. A
    // timeout of 0 leaves no deadline.
    const std::optional<Clock::time_point> deadline =
        timeout.count() > 0 ? std::optional<Clock::time_point>(Clock::now() + timeout) : std::nullopt;
    if (!pendingOut_.empty()) {
        std::string request;
        // Empties the queue so that the bytes are sent once; what is written during the exchange
        // belongs to the next request.
        request.swap(pendingOut_);
        runExchange(lock, std::move(request), false);
    }

    // Each turn checks everything afresh, because waiting and runExchange() both let go of the
    // lock.
    for (;;) {
        if (liveHandle(handle) == nullptr) {
            return {Status::NoDevice, 0};
        }
        const Clock::time_point now = Clock::now();
        if (deadline && now >= *deadline) {
            return {Status::Timeout, 0};
        }
        // Collects the earliest moment at which something can change; without one, only a
        // notification ends the wait.
        std::optional<Clock::time_point> wakeAt = deadline;
        auto earlier = [&wakeAt](Clock::time_point at) {
            if (!wakeAt || at < *wakeAt) {
                wakeAt = at;
            }
        };
        // The printer's waits end on its clock too, which the wait here does not
        // hear advance: while one is pending it is looked at every few ms.
        const EmulatorClock& clock = printer_->clock();
        if (printerSilentUntil_ && clock.passed(*printerSilentUntil_)) {
            printerSilentUntil_.reset();
        }
        const bool printerWaits = printerSilentUntil_ || (!in_.empty() && in_.front().printerReady &&
                                                          !clock.passed(*in_.front().printerReady));
        if (printerWaits) {
            earlier(now + kPrinterClockPoll);
        }
        // A silence set by stallIn() or the printer holds back queued data and status requests
        // alike.
        if (silentUntil_ && now < *silentUntil_) {
            earlier(*silentUntil_);
        } else if (!printerSilentUntil_) {
            silentUntil_.reset();
            if (!in_.empty() && in_.front().readyAt <= now && !printerWaits) {
                Chunk& chunk = in_.front();
                // Handing out a chunk, even a stalled one, also cancels a status request not yet
                // served.
                statusRequested_ = false;
                if (chunk.stall) {
                    in_.pop_front();
                    return {Status::Pipe, 0};
                }
                std::size_t count = std::min(length, chunk.bytes.size() - chunk.offset);
                const std::size_t packet = std::min(kInPacketSize, chunk.bytes.size() - chunk.offset);
                // In whole-packet mode a buffer smaller than the next packet loses that packet:
                // the offset moves past it and no bytes are returned.
                if (wholePackets_ && length < packet) {
                    chunk.offset += packet;
                    if (chunk.offset >= chunk.bytes.size()) {
                        in_.pop_front();
                    }
                    return {Status::Overflow, 0};
                }
                if (wholePackets_) {
                    // Rounds down to whole packets unless the read takes all that is left. If
                    // packets were 64 bytes and 150 were left, a read of 100 would get 64, while a
                    // read of 150 would get them all.
                    count -= count % kInPacketSize == 0 || count == chunk.bytes.size() - chunk.offset
                                 ? 0
                                 : count % kInPacketSize;
                }
                // Applied after the rounding, so a limit can also cut a packet. A limit of 0 gives
                // a successful read without bytes.
                if (take(inLimited_)) {
                    count = std::min(count, inLimit_);
                }
                if (count != 0) {
                    std::memcpy(data, chunk.bytes.data() + chunk.offset, count);
                }
                chunk.offset += count;
                // A chunk stays in front until its last byte is read, so one answer can span
                // several reads.
                if (chunk.offset >= chunk.bytes.size()) {
                    in_.pop_front();
                }
                return {Status::Ok, count};
            }
            // Reached only when no chunk is ready. The flag is cleared first so that the request
            // is served once, and the next turn picks up the answer.
            if (statusRequested_) {
                statusRequested_ = false;
                runExchange(lock, std::string(), true);
                continue;
            }
            // While the printer waits on its own clock, the short poll set above already decides
            // when to look again.
            if (!in_.empty() && !printerWaits) {
                earlier(in_.front().readyAt);
            }
        }
        if (wakeAt) {
            changed_.wait_until(lock, *wakeAt);
        } else {
            changed_.wait(lock);
        }
    }
}

// --- Test side ---------------------------------------------------------------

void UsbTestDevice::setReplyLatency(std::chrono::milliseconds latency)
{
    std::lock_guard lock(mutex_);
    latency_ = latency;
}

// `times` follows take(): 0 turns the fault off, and a negative value keeps it until clearFaults()
// or a new setting. The same holds for failClaims(), timeoutOut() and limitIn().
void UsbTestDevice::failOpen(Status status, int times)
{
    std::lock_guard lock(mutex_);
    openFault_ = FaultCount{status, times};
}

void UsbTestDevice::failClaims(Status status, int times)
{
    std::lock_guard lock(mutex_);
    claimFault_ = FaultCount{status, times};
}

void UsbTestDevice::setKernelDriverActive(bool active)
{
    std::lock_guard lock(mutex_);
    kernelDriver_ = active;
}

void UsbTestDevice::failStrings(bool fail)
{
    std::lock_guard lock(mutex_);
    failStrings_ = fail;
}

void UsbTestDevice::failDeviceDescriptor(bool fail)
{
    std::lock_guard lock(mutex_);
    failDescriptor_ = fail;
}

void UsbTestDevice::failConfigDescriptor(bool fail)
{
    std::lock_guard lock(mutex_);
    failConfig_ = fail;
}

void UsbTestDevice::timeoutOut(std::size_t accepted, int times)
{
    std::lock_guard lock(mutex_);
    outAccepted_ = accepted;
    outTimeouts_ = times;
}

void UsbTestDevice::limitIn(std::size_t bytes, int times)
{
    std::lock_guard lock(mutex_);
    inLimit_ = bytes;
    inLimited_ = times;
}

void UsbTestDevice::answerInWholePackets(bool on)
{
    std::lock_guard lock(mutex_);
    wholePackets_ = on;
}

void UsbTestDevice::stallIn(std::chrono::milliseconds duration)
{
    std::lock_guard lock(mutex_);
    // The silence runs from this call, not from the next read.
    silentUntil_ = Clock::now() + duration;
    // A read already waiting has to work out its wake-up time again.
    changed_.notify_all();
}

void UsbTestDevice::unplugOnNextIn()
{
    std::lock_guard lock(mutex_);
    unplugOnIn_ = true;
}

// Turns the faults off and ends both silences at once. The reply latency, whole-packet mode, the
// kernel driver's state and queued answers stay as they are.
void UsbTestDevice::clearFaults()
{
    std::lock_guard lock(mutex_);
    openFault_ = {};
    claimFault_ = {};
    failStrings_ = false;
    failDescriptor_ = false;
    failConfig_ = false;
    outTimeouts_ = 0;
    inLimited_ = 0;
    unplugOnIn_ = false;
    silentUntil_.reset();
    printerSilentUntil_.reset();
    changed_.notify_all();
}

// --- Record ------------------------------------------------------------------

std::string UsbTestDevice::received() const
{
    std::lock_guard lock(mutex_);
    // Every byte accepted from the host so far; a soft reset or unplug does not shorten it.
    return received_;
}

std::string UsbTestDevice::pending() const
{
    std::lock_guard lock(mutex_);
    // Bytes written but not yet passed to the printer, which happens at the next read.
    return pendingOut_;
}

std::vector<UsbTestDevice::ControlRequest> UsbTestDevice::controlRequests() const
{
    std::lock_guard lock(mutex_);
    return controls_;
}

std::vector<std::chrono::milliseconds> UsbTestDevice::inTimeouts() const
{
    std::lock_guard lock(mutex_);
    return inTimeouts_;
}

int UsbTestDevice::openCount() const
{
    std::lock_guard lock(mutex_);
    // Successful opens only; refused ones are not counted.
    return opens_;
}

int UsbTestDevice::openHandles() const
{
    std::lock_guard lock(mutex_);
    // Includes handles that died with an unplug and have not been closed.
    return static_cast<int>(handles_.size());
}

int UsbTestDevice::claimCount() const
{
    std::lock_guard lock(mutex_);
    return claims_;
}

int UsbTestDevice::releaseCount() const
{
    std::lock_guard lock(mutex_);
    // Counts release() calls that succeeded; an interface given up through close() or unplug() is
    // not included.
    return releases_;
}

bool UsbTestDevice::claimed() const
{
    std::lock_guard lock(mutex_);
    for (const auto& [id, handle] : handles_) {
        // A claim counts only while the device is plugged in at the address of its handle.
        if (handle.claimed && handle.address == address_ && attached_) {
            return true;
        }
    }
    return false;
}

bool UsbTestDevice::kernelDriverActive() const
{
    std::lock_guard lock(mutex_);
    return kernelDriver_;
}

int UsbTestDevice::detachCount() const
{
    std::lock_guard lock(mutex_);
    return detaches_;
}

} // namespace nuvemu
