#pragma once

#include <nuvcore/IObservable.h>
#include <nuvcore/print/IJobEvent.h>

#include <Poco/Mutex.h>

#include <atomic>

#include <string>
#include <vector>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::print::event {

// The observers of the Print slice's job events, each a slice name and the
// callback method pushed with the event (listed as "<slice>:<method>", in
// registration order). Every call takes the notifier's lock by polling it
// every 10 ms and gives up once the notifier is being destroyed; observers
// are pushed one after the other on the notifying thread, under that lock.
class JobNotifier : public nuvcore::IObservable<nuvcore::print::IJobEvent*>
{
public:
    // Looks the object registry up in `provider` (may be null).
    explicit JobNotifier(nuvcore::transversal::IProviderTransversalObject* provider);
    ~JobNotifier() override;
    JobNotifier(const JobNotifier&) = delete;
    JobNotifier& operator=(const JobNotifier&) = delete;

    // 0 once initialised; 1 being destroyed, a null side or no registry.
    int Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint) override;
    // 0 added; 1 listed already, not initialised or being destroyed.
    int RegisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method) override;
    void UnregisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method) override;
    // A failing observer is logged and the others are still called.
    void NotifyObservers(nuvcore::print::IJobEvent* event) override;

    bool IsDestroying() const { return state_ == 2; }
    bool IsInitialized() const { return state_ != 0; }
    bool IsRequiredParametersDefined() const { return outEntryPoint_ != nullptr && registry_ != nullptr; }

    static const std::string _cstListNotifierSep;

private:
    // False when the notifier started being destroyed while the lock was busy.
    bool lock();

    std::atomic<int> state_{0};
    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_ = nullptr;
    nuvcore::IObjectManager* registry_ = nullptr;
    Poco::Mutex mutex_;
    std::vector<std::string> observers_;
};

class JobNotifierFactory
{
public:
    static JobNotifier* Build(nuvcore::transversal::IProviderTransversalObject* provider);
};

} // namespace slice::print::event
