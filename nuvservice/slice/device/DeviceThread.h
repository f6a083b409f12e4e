#pragma once

#include <nuvcore/Clock.h>
#include <nuvservice/slice/device/MontaroStateBits.h>

#include <QThread>

#include <atomic>
#include <map>
#include <memory>

namespace nuvara {
class Connection;
class NuvHwStatus;
} // namespace nuvara

namespace slice::device {

class DeviceManager;
class DeviceTask;

// Polls one printer every 250 ms over a direct connection of its own, keeps
// the service's flags in the status's extended-status word, hands every
// status to the printer's device manager and runs the device tasks whose
// condition holds. Stops at the next cycle after requestInterruption(),
// releasing a managed printer from management first.
class DeviceThread : public QThread
{
    Q_OBJECT

public:
    DeviceThread(DeviceManager* manager, QObject* parent);
    ~DeviceThread() override;

    DeviceManager* GetManager() const { return manager_; }
    // 250 ms for every status.
    int GetSleepDelay(const nuvara::NuvHwStatus& status) const;
    // The task of that key (0 to 8), or null.
    DeviceTask* GetTask(int key) const;
    // True once run() has returned; once wait() came back, what the thread
    // wrote is then seen by the caller too. QThread's own end and wait()
    // are invisible to ThreadSanitizer (Qt is not built with it), which
    // took the manager's teardown after wait() for a race with the thread's
    // last writes.
    bool HasEnded() const { return ended_.load(std::memory_order_acquire); }

protected:
    void run() override;

private:
    // Reads the printer's status into current, a Montaro printer's status
    // block into *block (up to 3 attempts, 1 after an offline cycle); true
    // when it answered (0 or busy). Otherwise *unansweredSince is when the
    // last attempt began.
    bool _ReadStatus(nuvara::Connection* connection, const nuvara::NuvHwStatus& previous,
                     nuvara::NuvHwStatus* current, MontaroStateBits::Block* block,
                     nuvcore::Clock::time_point* unansweredSince);

    DeviceManager* manager_;
    std::map<int, DeviceTask*> tasks_;
    std::atomic<bool> ended_{false};
};

} // namespace slice::device
