#pragma once

#include <nuvcore/slice/SliceMethodType.h>
#include <nuvcore/thread/ThreadManager.h>
#include <nuvservice/slice/reporting/CallsInProgress.h>

#include <Poco/Mutex.h>

#include <atomic>
#include <functional>
#include <memory>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::print {
class IJobEvent;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::reporting {
class ReportingManager;
}

namespace slice::reporting::observer {

// Follows the Print slice's job events for the Reporting slice: its own
// thread registers "ReportingSlice.LogPrintEvent" with the Print slice,
// retrying every 200 ms until accepted, and Notify hands each event to the
// reporting manager it owns, one at a time under its mutex. Callers waiting
// for that mutex give up once the observer is being destroyed, and the
// destruction waits until every Notify in progress has left.
class PrintObserver : public nuvcore::thread::ThreadManager
{
public:
    // Makes the reporting manager at initialize (null: the real one).
    using ManagerFactory = std::function<ReportingManager*()>;

    static constexpr long kRegisterRetryMs = 200;

    // Looks the object registry up once; the provider is not owned.
    explicit PrintObserver(nuvcore::transversal::IProviderTransversalObject* provider,
                           ManagerFactory factory = {});
    // Stops the thread, unregisters when registered, destroys the manager
    // (which ends the log). Blocks until Notify calls in progress are over.
    ~PrintObserver() override;

    // Creates and initialises the reporting manager: 0 (also when done
    // before or being destroyed); 1 without outSlice or object registry, or
    // when the manager cannot set up its log.
    int initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice);
    // Starts the registration thread: 0 running, 1 otherwise.
    int Start();
    // Ends the thread and unregisters when registered.
    void Stop();
    // Logs the event when running and registered; otherwise drops it. The
    // event is read only during the call.
    void Notify(nuvcore::print::IJobEvent* event);

    bool isDestroying() const;
    bool isRegistered() const;
    // Makes callers waiting for the mutex give up and later calls refuse;
    // the destructor begins with it. Any thread.
    void beginDestruction();

protected:
    void run() override;

private:
    // True with the mutex held; false when the observer is being destroyed
    // while the mutex is busy.
    bool _lock();
    void _unlock();
    // Pushes `method` to the Print slice with the observer's method name;
    // the slice's answer, 1 when nothing could be pushed.
    int _pushObserverName(nuvcore::slice::SliceMethodType method);
    void _registerObserver();
    void _unregisterObserver();

    enum : int
    {
        kCreated = 0,
        kRunning = 1,
        kReady = 2,
        kDestroying = 3,
    };

    std::atomic<int> life_{kCreated};
    Poco::Mutex mutex_;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::slice::IOutSliceEntryPoint* outSlice_ = nullptr;
    nuvcore::IObjectManager* registry_ = nullptr;
    std::atomic<bool> registered_{false};
    std::unique_ptr<ReportingManager> manager_;
    ManagerFactory factory_;
    CallsInProgress calls_;
};

} // namespace slice::reporting::observer
