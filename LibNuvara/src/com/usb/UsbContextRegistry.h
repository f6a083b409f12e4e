#pragma once

#include <nuvara/com/usb/UsbBackend.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace nuvara {

class LibUsbContext;

// The process-wide table of USB contexts: one LibUsbContext per URI (and USB
// back end), with the number of connections that hold it. A context is made
// by the first acquire of its URI and deleted by the release that brings its
// count to 0; an entry exists exactly while its count is at least 1.
//
// Every member takes the registry's mutex, which comes before any context's
// locks: acquire opens an existing context again and release closes a
// deleted one while holding it.
class UsbContextRegistry
{
public:
    // The registry of the process, never destroyed.
    static UsbContextRegistry& instance();

    UsbContextRegistry();
    ~UsbContextRegistry();
    UsbContextRegistry(const UsbContextRegistry&) = delete;
    UsbContextRegistry& operator=(const UsbContextRegistry&) = delete;

    // The URI's context with one more reference; an existing one is asked to
    // open its device again (the answer is not needed). Never null.
    LibUsbContext* acquire(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                           std::shared_ptr<UsbPrintingSystem> printing);
    // One reference less; the last deletes the context. Null and unknown
    // contexts are ignored.
    void release(LibUsbContext* context);

    // The references held on the context; 0 when it is not registered.
    int referenceCount(const LibUsbContext* context) const;
    std::size_t size() const;

private:
    using Key = std::pair<const UsbBackend*, std::string>;
    struct Entry
    {
        std::unique_ptr<LibUsbContext> context;
        int count = 0;
    };

    mutable std::mutex _mutex;
    std::map<Key, Entry> _contexts;
};

} // namespace nuvara
