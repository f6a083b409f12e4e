#pragma once

#include "slice/devices/list/MapDevicesListManager.h"
#include <nuvcore/IItemManagingEvent.h>
#include <nuvcore/IObservable.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::devices {

class DevicesDetector;
class IDevicesFinder;

// The Devices slice's list of printers with the detector that keeps it in
// step with the printing system. It is the detector's sink; the slice's
// Add, Remove and UpdateManagedModeState reach it the same way. Each accepted
// change is notified to the slice's observers while the manager's lock is
// held, on the changing thread. The list and the detector's record of what
// it reported outlive a Stop, so that a printer that went meanwhile is still
// reported as removed after the next Start.
//
// Locking: the item operations wait for the manager's recursive lock; the
// other operations try it every 10 ms and give up with their refusal (1 or
// null) as soon as they see a stop or a destruction in progress. Every answer
// is a copy the caller owns. Any thread may call.
class DevicesManager : public nuvcore::IItemManagingEvent<nuvcore::type::dictionary::StringStringDictionary*>
{
public:
    using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
    using Iterator = MapDevicesListManager::Iterator;

    enum State : int
    {
        NotInitialized = 0,
        Started = 1,
        Stopping = 2,
        Initialized = 3,
        Destroying = 4,
    };

    // The finder null means the printing system's queues (the service's).
    explicit DevicesManager(nuvcore::transversal::IProviderTransversalObject* provider,
                            std::shared_ptr<IDevicesFinder> finder = nullptr);
    ~DevicesManager() override;
    DevicesManager(const DevicesManager&) = delete;
    DevicesManager& operator=(const DevicesManager&) = delete;

    // Keeps the notifier (may be null) and the outbound side (both not owned)
    // and builds an empty list and a detector that is not running: 0 when
    // initialised afterwards, 1 otherwise (also when already started).
    int Initialize(nuvcore::IObservable<DevicesEvent*>* notifier, nuvcore::slice::IOutSliceEntryPoint* out);
    bool IsInitialized() const { return state_ != NotInitialized; }
    bool IsStarted() const { return state_ == Started; }
    bool IsStopping() const { return state_ == Stopping; }
    bool IsDestroying() const { return state_ == Destroying; }
    int GetState() const { return state_; }

    // Starts the detector: 0 when running afterwards; 1 when not initialised,
    // stopping, being destroyed or when the detector does not start.
    int Start();
    // Stops the detector and waits for its thread (a cycle in progress ends
    // first; its item operations are still taken). The list stays. Nothing
    // unless started.
    void Stop();

    nuvcore::IItemManagingEvent<Dictionary*>* GetItemManagingEvent() { return this; }

    // A copy of the printer's device data; null when not listed, or when
    // the manager is neither started nor initialised.
    std::unique_ptr<Dictionary> GetDeviceData(const std::string& name);
    // A snapshot of copies of every dictionary in name order; null when the
    // manager is neither started nor initialised.
    std::unique_ptr<Iterator> BuildIterator();
    // The printer's state ("MajorState", "MinorState") as the Device slice
    // answers it; null when that slice cannot be reached, fails or answers
    // nothing. Blocks for the call, without holding the manager's lock.
    std::unique_ptr<std::map<std::string, std::string>> GetDeviceState(std::string* name);
    // The printer's pending unexpected event as the Print slice answers it
    // ("NONE" for an empty text); null as for GetDeviceState.
    std::unique_ptr<std::string> GetDeviceUnexpectedEvent(std::string* name);

    // 0 added and notified; 13 when "Id", "Name", "Type" or
    // "ManagedModeState" is empty or missing; 1 for a name already listed or
    // a manager that takes no changes. The dictionary stays the caller's.
    int OnAddingItem(Dictionary* dictionary) override;
    // 0, after notifying the removal of a listed printer; 0 without
    // notification for a name not listed; 1 when the manager takes no changes.
    int OnRemovingItem(std::string name) override;
    // 0: stored and notified when "ManagedModeState" or "DisplayName"
    // differs from what is stored, else nothing changes. 1 for a printer not
    // listed or a manager that takes no changes. The dictionary stays the
    // caller's.
    int OnUpdatingItem(std::string name, Dictionary* dictionary) override;

private:
    // The lock taken by polling, or not owned when the manager was seen
    // stopping or being destroyed while another thread held it.
    std::unique_lock<std::recursive_mutex> _PollLock();
    // Started or initialised: the queries answer.
    bool _Answers() const;
    // _Answers() under the polled lock. The questions to other slices are
    // asked after it: the lock is not held while another slice answers, so
    // that slice may call back into this one.
    bool _AnswersNow();
    // The item operations are also taken while stopping, from the detector's
    // last cycle.
    bool _TakesChanges() const;
    void _Notify(DevicesEvent::Type type, const std::string& name, Dictionary* data);
    void _FreeResources();

    std::atomic<int> state_{NotInitialized};
    std::recursive_mutex lock_;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    std::shared_ptr<IDevicesFinder> finder_;
    nuvcore::IObjectManager* registry_ = nullptr;
    nuvcore::IObservable<DevicesEvent*>* notifier_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* out_ = nullptr;
    std::unique_ptr<DevicesDetector> detector_;
    std::unique_ptr<MapDevicesListManager> list_;
};

} // namespace slice::devices
