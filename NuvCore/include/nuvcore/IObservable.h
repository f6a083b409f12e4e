#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <string>

namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace nuvcore {

// A source of events of one type whose observers are slices: each observer
// is a slice name with the inter-slice method that receives the event.
template <typename T>
class IObservable
{
public:
    virtual ~IObservable() = default;
    // Keeps the outbound side through which the observers are called (not
    // owned); 0 when the source can notify.
    virtual int Initialize(slice::IOutSliceEntryPoint* outEntryPoint) = 0;
    // 0 when added; 1 when not initialised or already registered.
    virtual int RegisterObserver(const std::string& sliceName, slice::SliceMethodType method) = 0;
    // Nothing for an observer that is not registered.
    virtual void UnregisterObserver(const std::string& sliceName, slice::SliceMethodType method) = 0;
    // Calls every observer with the event, in registration order, on the
    // calling thread; blocks until all have handled it. The event stays the
    // caller's.
    virtual void NotifyObservers(T event) = 0;
};

} // namespace nuvcore
