/*
 * Answers the USB back end interface from devices in memory and keeps counters for a test to read
 * afterwards. A device list turns each attached device into a node whose address serves as the
 * opaque device pointer. Opening one makes a record whose address serves as the opaque handle;
 * later calls look that record up, pass the request to the device and translate its status into an
 * error code. One mutex guards the tables and counters, and it is released before any call made
 * through a handle reaches the device. The second class answers queue questions from lists the
 * test fills, under a mutex of its own.
 */
#pragma once

// The device library's USB calls over an emulated bus of nuvemu::UsbTestDevice
// printers, answering as libusb answers (its error codes, its string
// descriptor rules), and a printing system whose queues the test sets.

#include <nuvara/com/usb/UsbBackend.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include "nuvemu/UsbTestDevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nuvtest {

using Status = nuvemu::UsbTestDevice::Status;

// The pointers it hands out mean something to this object alone: device pointers last until it is
// destroyed, handles until close().
class UsbTestBackend : public nuvara::UsbBackend
{
public:
    // Puts a device on the bus, after the ones already there.
    void plug(std::shared_ptr<nuvemu::UsbTestDevice> device)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bus_.push_back(std::move(device));
    }

    // The next device lists fail with this libusb code (0: they work again).
    void failDeviceList(int code)
    {
        // The code stays in force for every later list until it is set to 0; one call does not use
        // it up.
        std::lock_guard<std::mutex> lock(mutex_);
        listFailure_ = code;
    }

    // Device references given by getDeviceList and not yet dropped.
    int listedReferences() const
    {
        // Back at 0 once each list has been given to freeDeviceList with the entries it was filled
        // with.
        std::lock_guard<std::mutex> lock(mutex_);
        return references_;
    }
    int openHandles() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(handles_.size());
    }
    int initCount() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return inits_;
    }
    // Counts the requests made on live handles, whether they switch the detaching on or off.
    int autoDetachRequests() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return autoDetach_;
    }

    // Translates a device status into the code the interface returns. The switch has no default,
    // so a compiler that checks enum switches can point out a new status left out here.
    static int code(Status status)
    {
        switch (status) {
        case Status::Ok:
            return kSuccess;
        case Status::Io:
            return kErrorIo;
        case Status::InvalidParam:
            return kErrorInvalidParam;
        case Status::Access:
            return kErrorAccess;
        case Status::NoDevice:
            return kErrorNoDevice;
        case Status::NotFound:
            return kErrorNotFound;
        case Status::Busy:
            return kErrorBusy;
        case Status::Timeout:
            return kErrorTimeout;
        case Status::Overflow:
            return kErrorOverflow;
        case Status::Pipe:
            return kErrorPipe;
        case Status::Other:
            return kErrorOther;
        }
        // Reached for a value outside the enumerators above; it also gives every path a return
        // value.
        return kErrorOther;
    }

    // Just counts the call: no other method here depends on it having been made.
    int init() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++inits_;
        return kSuccess;
    }

    // Lists the attached devices in the order they were plugged and returns their number, 0 for an
    // empty bus. With three plugged and one detached it returns 2 and adds 2 to the references.
    // The attached() and address() calls run under the lock, so they must not come back into this
    // object.
    int getDeviceList(std::vector<nuvara::UsbDevice*>* devices) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        devices->clear();
        // Tested after the clear, so a failed list leaves the vector empty and the reference count
        // as it was.
        if (listFailure_ != 0) {
            return listFailure_;
        }
        for (const auto& device : bus_) {
            if (!device->attached()) {
                continue;
            }
            // One node per plug, kept until the bus goes: what libusb hands
            // out for a plug stays valid while referenced.
            const auto key = std::make_pair(device.get(), device->address());
            // The lookup creates an empty slot the first time a device and address pair is seen. A
            // device listed again under the same address gets the same pointer; under a new
            // address it gets a second node, and the old one keeps its old address.
            auto& node = nodes_[key];
            if (!node) {
                node = std::make_unique<Node>(Node{device, device->address()});
            }
            devices->push_back(reinterpret_cast<nuvara::UsbDevice*>(node.get()));
        }
        references_ += static_cast<int>(devices->size());
        return static_cast<int>(devices->size());
    }

    // Drops as many references as the vector has entries, so it must come back unchanged. The
    // clear makes a second call with the same vector count for nothing.
    void freeDeviceList(std::vector<nuvara::UsbDevice*>* devices) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        references_ -= static_cast<int>(devices->size());
        devices->clear();
    }

    int getDeviceDescriptor(nuvara::UsbDevice* device, DeviceDescriptor* descriptor) override
    {
        nuvemu::UsbTestDevice::DeviceDescriptor raw;
        const Status status = node(device)->device->deviceDescriptor(&raw);
        if (status != Status::Ok) {
            return code(status);
        }
        descriptor->idVendor = raw.vendorId;
        descriptor->idProduct = raw.productId;
        descriptor->iManufacturer = raw.manufacturerIndex;
        descriptor->iProduct = raw.productIndex;
        descriptor->iSerialNumber = raw.serialIndex;
        return kSuccess;
    }

    int getBusNumber(nuvara::UsbDevice* device) override { return node(device)->device->identity().bus; }

    // Returns the length of the port path. A path of 3 ports with maxPorts 2 gives kErrorOverflow
    // and writes nothing; with maxPorts 7 it writes 3 bytes and returns 3.
    int getPortNumbers(nuvara::UsbDevice* device, std::uint8_t* ports, int maxPorts) override
    {
        const std::vector<std::uint8_t>& path = node(device)->device->identity().ports;
        if (static_cast<int>(path.size()) > maxPorts) {
            return kErrorOverflow;
        }
        std::copy(path.begin(), path.end(), ports);
        return static_cast<int>(path.size());
    }

    int getActiveConfigEndpoints(nuvara::UsbDevice* device, std::vector<std::uint8_t>* endpoints) override
    {
        return code(node(device)->device->activeConfigEndpoints(endpoints));
    }

    // Opens with the address stored when the node was listed, not the device's present one, so the
    // device can tell which plug the caller means. On failure the caller's handle is null and
    // nothing is recorded.
    int open(nuvara::UsbDevice* device, nuvara::UsbDeviceHandle** handle) override
    {
        Node* n = node(device);
        nuvemu::UsbTestDevice::Handle id = 0;
        const Status status = n->device->open(n->address, &id);
        *handle = nullptr;
        if (status != Status::Ok) {
            return code(status);
        }
        auto h = std::make_unique<Handle>(Handle{n->device, id});
        *handle = reinterpret_cast<nuvara::UsbDeviceHandle*>(h.get());
        std::lock_guard<std::mutex> lock(mutex_);
        // The key is read before the record moves, whatever the argument order: std::move is just
        // a cast here, and the move itself happens inside emplace.
        handles_.emplace(h.get(), std::move(h));
        return kSuccess;
    }

    // Takes the record out of the table under the lock, then closes the device's own handle
    // without it. A second close of the same handle finds no record, adds to badHandles_ and does
    // not reach the device.
    void close(nuvara::UsbDeviceHandle* handle) override
    {
        std::unique_ptr<Handle> owned;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = handles_.find(reinterpret_cast<Handle*>(handle));
            if (it == handles_.end()) {
                ++badHandles_;
                return;
            }
            owned = std::move(it->second);
            handles_.erase(it);
        }
        owned->device->close(owned->id);
    }

    int getStringDescriptorAscii(nuvara::UsbDeviceHandle* handle, std::uint8_t index, unsigned char* data,
                                 int length) override
    {
        // As libusb: index 0 is the language table, not a string.
        if (index == 0 || length <= 0) {
            return kErrorInvalidParam;
        }
        // Looked up after the argument checks, so a call with index 0 on a closed handle is not
        // counted as a bad handle.
        const std::optional<Handle> h = live(handle);
        if (!h) {
            return kErrorNoDevice;
        }
        std::string text;
        const Status status = h->device->stringDescriptor(h->id, index, &text);
        if (status != Status::Ok) {
            return code(status);
        }
        // One byte is kept for the terminator: for a 7 character text and length 5, count is 4,
        // five bytes are written and 4 is returned. The check above ensures length is at least 1,
        // so the subtraction cannot go below zero.
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(length - 1));
        for (std::size_t i = 0; i < count; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            data[i] = c < 0x80 ? c : '?';
        }
        data[count] = 0;
        return static_cast<int>(count);
    }

    int setAutoDetachKernelDriver(nuvara::UsbDeviceHandle* handle, bool enable) override
    {
        const std::optional<Handle> h = live(handle);
        if (!h) {
            return kErrorNoDevice;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++autoDetach_;
        }
        h->device->setAutoDetachKernelDriver(h->id, enable);
        return kSuccess;
    }

    int claimInterface(nuvara::UsbDeviceHandle* handle, int interfaceNumber) override
    {
        const std::optional<Handle> h = live(handle);
        if (!h) {
            return kErrorNoDevice;
        }
        return code(h->device->claim(h->id, interfaceNumber));
    }

    int releaseInterface(nuvara::UsbDeviceHandle* handle, int interfaceNumber) override
    {
        const std::optional<Handle> h = live(handle);
        if (!h) {
            return kErrorNoDevice;
        }
        return code(h->device->release(h->id, interfaceNumber));
    }

    // Returns the number of bytes moved on success and a negative libusb code otherwise, so a
    // count reached before a failure is not reported.
    int controlTransfer(nuvara::UsbDeviceHandle* handle, std::uint8_t requestType, std::uint8_t request,
                        std::uint16_t value, std::uint16_t index, unsigned char* data, std::uint16_t length,
                        unsigned int timeoutMs) override
    {
        const std::optional<Handle> h = live(handle);
        if (!h) {
            return kErrorNoDevice;
        }
        std::size_t moved = 0;
        const Status status = h->device->control(h->id, requestType, request, value, index, data, length,
                                                 &moved, std::chrono::milliseconds(timeoutMs));
        return status == Status::Ok ? static_cast<int>(moved) : code(status);
    }

    int bulkTransfer(nuvara::UsbDeviceHandle* handle, unsigned char endpoint, unsigned char* data, int length,
                     int* transferred, unsigned int timeoutMs) override
    {
        const std::optional<Handle> h = live(handle);
        if (!h) {
            return kErrorNoDevice;
        }
        // A negative length becomes 0; cast directly to size_t it would turn into a huge size.
        const auto size = static_cast<std::size_t>(std::max(length, 0));
        const auto timeout = std::chrono::milliseconds(timeoutMs);
        // The top bit of the endpoint address gives the direction: 0x81 has it set and reads from
        // the device, 0x02 does not and writes to it. The count is handed to the caller even when
        // the status is an error, so a partial transfer stays visible.
        const nuvemu::UsbTestDevice::Transfer result =
            (endpoint & 0x80) != 0 ? h->device->bulkIn(h->id, endpoint, data, size, timeout)
                                   : h->device->bulkOut(h->id, endpoint, data, size, timeout);
        *transferred = static_cast<int>(result.transferred);
        return code(result.status);
    }

    // Also names codes that code() does not produce, such as kErrorInterrupted, since a test can
    // set any code with failDeviceList. The parameter hides the static code() in this body.
    const char* errorName(int code) const override
    {
        switch (code) {
        case kSuccess:
            return "LIBUSB_SUCCESS";
        case kErrorIo:
            return "LIBUSB_ERROR_IO";
        case kErrorInvalidParam:
            return "LIBUSB_ERROR_INVALID_PARAM";
        case kErrorAccess:
            return "LIBUSB_ERROR_ACCESS";
        case kErrorNoDevice:
            return "LIBUSB_ERROR_NO_DEVICE";
        case kErrorNotFound:
            return "LIBUSB_ERROR_NOT_FOUND";
        case kErrorBusy:
            return "LIBUSB_ERROR_BUSY";
        case kErrorTimeout:
            return "LIBUSB_ERROR_TIMEOUT";
        case kErrorOverflow:
            return "LIBUSB_ERROR_OVERFLOW";
        case kErrorPipe:
            return "LIBUSB_ERROR_PIPE";
        case kErrorInterrupted:
            return "LIBUSB_ERROR_INTERRUPTED";
        case kErrorNoMem:
            return "LIBUSB_ERROR_NO_MEM";
        case kErrorNotSupported:
            return "LIBUSB_ERROR_NOT_SUPPORTED";
        case kErrorOther:
            return "LIBUSB_ERROR_OTHER";
        default:
            return "**UNKNOWN**";
        }
    }

    // Calls on a handle that was closed or never opened (a use after close).
    int badHandles() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return badHandles_;
    }

private:
    // What an opaque device pointer points to. Its fields are not changed after creation, so the
    // methods read them without the lock.
    struct Node
    {
        std::shared_ptr<nuvemu::UsbTestDevice> device;
        std::uint8_t address = 0;
    };
    // What an opaque handle points to: the device and the device's own id for this opening.
    // Sharing ownership keeps the device alive while a copy is in use.
    struct Handle
    {
        std::shared_ptr<nuvemu::UsbTestDevice> device;
        nuvemu::UsbTestDevice::Handle id = 0;
    };

    // A plain cast with no check: the pointer must come from this object's getDeviceList.
    static Node* node(nuvara::UsbDevice* device) { return reinterpret_cast<Node*>(device); }

    // A copy of the handle's record, so that no lock is held during a
    // transfer; nothing for a handle that was closed or never given.
    std::optional<Handle> live(nuvara::UsbDeviceHandle* handle)
    {
        // Taken here and released on return. The mutex is not recursive, so a caller must not
        // already hold it.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = handles_.find(reinterpret_cast<Handle*>(handle));
        if (it == handles_.end()) {
            ++badHandles_;
            return std::nullopt;
        }
        return *it->second;
    }

    // Guards all the members below; mutable so that the const counters can lock it.
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<nuvemu::UsbTestDevice>> bus_;
    // Each node shares ownership of its device, so the raw pointer in the key cannot come to mean
    // another device while the entry exists.
    std::map<std::pair<const nuvemu::UsbTestDevice*, std::uint8_t>, std::unique_ptr<Node>> nodes_;
    std::map<Handle*, std::unique_ptr<Handle>> handles_;
    int listFailure_ = 0;
    int references_ = 0;
    int inits_ = 0;
    int autoDetach_ = 0;
    int badHandles_ = 0;
};

// The printing system's queues as the test sets them. As in CUPS, a queue
// that prints through the service's back end has "nuvsrv:/" before the
// printer's URI in its device URI, and is found by the printer's URI.
class UsbTestPrintingSystem : public nuvara::UsbPrintingSystem
{
public:
    static constexpr const char* kServiceBackendPrefix = "nuvsrv:/";

    // Order matters and duplicates are kept: lookups take the first match.
    void addQueue(const std::string& name, const std::string& deviceUri)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queues_.emplace_back(name, deviceUri);
    }
    void setPrinting(const std::string& name, bool printing)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (printing) {
            printing_.insert(name);
        } else {
            printing_.erase(name);
        }
    }
    int jobQueries() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return jobQueries_;
    }

    std::string findName(const std::string& uri) const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [name, deviceUri] : queues_) {
            if (printerUri(deviceUri) == uri) {
                return name;
            }
        }
        return {};
    }

    bool printsThroughService(const std::string& name) const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [queue, deviceUri] : queues_) {
            if (queue == name) {
                // rfind with position 0 can match at the start alone, which makes this a "starts
                // with" test.
                return deviceUri.rfind(kServiceBackendPrefix, 0) == 0;
            }
        }
        return false;
    }

    // Counts each query, whatever the answer. The name need not belong to a queue that was added:
    // setPrinting alone decides.
    bool hasRunningJob(const std::string& name) const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++jobQueries_;
        return printing_.count(name) != 0;
    }

private:
    static std::string printerUri(const std::string& deviceUri)
    {
        const std::string prefix = kServiceBackendPrefix;
        return deviceUri.rfind(prefix, 0) == 0 ? deviceUri.substr(prefix.size()) : deviceUri;
    }

    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> queues_;
    // A set, so marking a queue as printing twice still takes a single setPrinting(name, false) to
    // undo.
    std::set<std::string> printing_;
    mutable int jobQueries_ = 0;
};

} // namespace nuvtest
