#pragma once

namespace nuvcore {

// Something that hands events to its observers.
template <class Event>
class IObservable
{
public:
    virtual ~IObservable() = default;
    // Sends `event` to every observer synchronously; the caller keeps it.
    virtual void NotifyObservers(Event event) = 0;
};

} // namespace nuvcore
