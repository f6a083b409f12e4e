#include "com/usb/UsbContextRegistry.h"

#include "com/usb/LibUsbContext.h"

namespace nuvara {

UsbContextRegistry& UsbContextRegistry::instance()
{
    // Never destroyed: a connection that lives until the process ends gives
    // its context back from a static destructor.
    static auto* registry = new UsbContextRegistry();
    return *registry;
}

UsbContextRegistry::UsbContextRegistry() = default;

UsbContextRegistry::~UsbContextRegistry() = default;

LibUsbContext* UsbContextRegistry::acquire(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                                           std::shared_ptr<UsbPrintingSystem> printing)
{
    if (!backend) {
        backend = UsbBackend::system();
    }
    std::lock_guard<std::mutex> lock(_mutex);
    // Contexts over different back ends (a test bus and the real one) never
    // share a device handle, whatever their URIs.
    const Key key{backend.get(), uri};
    const auto found = _contexts.find(key);
    if (found != _contexts.end()) {
        ++found->second.count;
        found->second.context->_open();
        return found->second.context.get();
    }
    auto context = std::make_unique<LibUsbContext>(uri, std::move(backend), std::move(printing));
    LibUsbContext* result = context.get();
    _contexts.emplace(key, Entry{std::move(context), 1});
    return result;
}

void UsbContextRegistry::release(LibUsbContext* context)
{
    if (context == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _contexts.begin(); it != _contexts.end(); ++it) {
        if (it->second.context.get() != context) {
            continue;
        }
        if (--it->second.count <= 0) {
            _contexts.erase(it);
        }
        return;
    }
}

int UsbContextRegistry::referenceCount(const LibUsbContext* context) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& [key, entry] : _contexts) {
        if (entry.context.get() == context) {
            return entry.count;
        }
    }
    return 0;
}

std::size_t UsbContextRegistry::size() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _contexts.size();
}

} // namespace nuvara
