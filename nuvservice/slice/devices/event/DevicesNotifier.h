#pragma once

#include <nuvcore/IObservable.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::devices {

// The observers of the Devices slice's list (a slice name and the method
// that receives the events, without duplicates, in registration order) and
// the delivery of each event to all of them over the inter-slice bus. One
// recursive mutex serialises registration and delivery; any thread may call.
class DevicesNotifier : public nuvcore::IObservable<DevicesEvent*>
{
public:
    // Looks the object registry ("RegisteredObjectProvider") up in the
    // provider (none without one). Neither is owned.
    explicit DevicesNotifier(nuvcore::transversal::IProviderTransversalObject* provider);
    ~DevicesNotifier() override;
    DevicesNotifier(const DevicesNotifier&) = delete;
    DevicesNotifier& operator=(const DevicesNotifier&) = delete;

    // 0 when already initialised; otherwise keeps the entry point and
    // answers 0 when it and the object registry exist, else 1.
    int Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint) override;
    bool IsInitialized() const { return initialized_; }
    bool IsRequiredParametersDefined() const;

    // 1 before initialisation and for an observer already registered.
    int RegisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method) override;
    void UnregisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method) override;
    // Pushes the method of every observer, in registration order, with an
    // in-object holding the event pointer and no out-object; returns once
    // all have answered. An observer whose registration or push fails misses
    // the event (the push failure is logged); the others still get it.
    // Nothing is sent before initialisation or for a null event.
    void NotifyObservers(DevicesEvent* event) override;

    // The observers in registration order.
    std::vector<std::pair<std::string, nuvcore::slice::SliceMethodType>> Observers();

private:
    using Observer = std::pair<std::string, nuvcore::slice::SliceMethodType>;

    std::atomic<bool> initialized_{false};
    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::IObjectManager* registry_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_ = nullptr;
    std::recursive_mutex lock_;
    std::vector<Observer> observers_;
};

} // namespace slice::devices
