#pragma once

#include <nuvcore/IItemManagingEvent.h>
#include <nuvcore/thread/ThreadManager.h>

#include <Poco/Mutex.h>

#include <atomic>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}
namespace slice::devices {
class DevicesEvent;
}

namespace slice::resource {

// Registers the Resource slice with the Devices slice ("ResourceSlice.Notify"
// through DevicesSlice.RegisterObs) from a thread of its own, which retries
// every 200 ms until the Devices slice accepts and then idles until it is
// stopped; unregisters when stopped or destroyed while registered. States:
// 0 created, 2 ready (Initialize), 1 running (Start).
class DevicesObserver : public nuvcore::thread::ThreadManager
{
public:
    using Target = nuvcore::IItemManagingEvent<nuvcore::type::dictionary::StringStringDictionary*>;

    static constexpr long kRetryMilliseconds = 200;

    // Looks the object registry up in the provider (may be null).
    explicit DevicesObserver(nuvcore::transversal::IProviderTransversalObject* provider);
    // Ends the thread (no time limit), then unregisters when registered.
    ~DevicesObserver() override;
    DevicesObserver(const DevicesObserver&) = delete;
    DevicesObserver& operator=(const DevicesObserver&) = delete;

    // `target` (may be null) is told of Notify's events. 0 (also when not in
    // state 0); 1 without outSlice or object registry.
    int Initialize(Target* target, nuvcore::slice::IOutSliceEntryPoint* outSlice);
    bool IsInitialized() const { return state_ != 0; }
    bool IsRequiredParametersDefined() const { return registry_ != nullptr && outSlice_ != nullptr; }
    bool IsStarted() const { return state_ == 1; }
    bool IsRegistered() const { return registered_; }

    // Starts the registration thread; 0 when it runs, 1 (logged) otherwise.
    int Start();
    // Ends the thread and unregisters when registered.
    void Stop();
    // Hands a devices event (not owned) to the target while running and registered.
    void Notify(slice::devices::DevicesEvent* event);

protected:
    void run() override;

private:
    void RegisterObserver();
    void UnregisterObserver();
    // The push of the observer's method name to `method` of the Devices slice.
    int PushObserverName(int method);

    std::atomic<int> state_{0};
    Poco::Mutex mutex_;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::slice::IOutSliceEntryPoint* outSlice_ = nullptr;
    nuvcore::IObjectManager* registry_ = nullptr;
    Target* target_ = nullptr;
    std::atomic<bool> registered_{false};
};

} // namespace slice::resource
