/*
 * Runs one printer's supervision loop: a round reads the status when needed, updates the service's
 * own flags in it, hands the result to the manager and then lets the device tasks act on it. Two
 * statuses carry the state between rounds: current is changed in place by the read, the loop and
 * the tasks, while previous is the copy taken at the end of the round before, so an event such as
 * coming back online shows as a difference between the two. When the loop ends, the stop task runs
 * before the link is closed.
 */
#include "slice/device/DeviceThread.h"

#include "slice/device/StatusReader.h"
#include "slice/device/tasks/CleaningInfosTask.h"
#include "slice/device/tasks/ClearChangedTask.h"
#include "slice/device/tasks/FullSleepModeTask.h"
#include "slice/device/tasks/InfosChangedTask.h"
#include "slice/device/tasks/NotManagedTask.h"
#include "slice/device/tasks/RibbonChangedTask.h"
#include "slice/device/tasks/StartManagingTask.h"
#include "slice/device/tasks/StopManagingTask.h"
#include "slice/device/tasks/WakeUpTask.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Connection.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/io/ConnectionIo.h>
#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <chrono>

namespace slice::device {

namespace {

constexpr int kStatusTimeoutMs = 30000;
constexpr int kStatusAttempts = 3;
constexpr auto kFailedReadPause = std::chrono::milliseconds(50);
constexpr int kCyclePeriodMs = 250;
constexpr int kStopTaskKey = 1;

// The file and line logged are those of this helper, the same for both callers, so the task's
// class name is what tells the messages apart.
void log(Poco::Message::Priority priority, const char* format, const std::string& device, const char* task)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, __LINE__).log(format, device, std::string(task));
}

} // namespace

DeviceThread::DeviceThread(DeviceManager* manager, QObject* parent) : QThread(parent), manager_(manager)
{
    // The map is walked in ascending key order, so these numbers fix the order of the tasks within
    // a round. Key 1 must stay the stop task, because run() fetches it by kStopTaskKey when the
    // loop ends.
    tasks_[0] = new StartManagingTask(this);
    tasks_[1] = new StopManagingTask(this);
    tasks_[2] = new NotManagedTask(this);
    tasks_[3] = new InfosChangedTask(this);
    tasks_[4] = new RibbonChangedTask(this);
    tasks_[5] = new ClearChangedTask(this);
    tasks_[6] = new CleaningInfosTask(this);
    tasks_[7] = new FullSleepModeTask(this);
    tasks_[8] = new WakeUpTask(this);
    setObjectName("DeviceThread/" + manager->GetName());
}

DeviceThread::~DeviceThread()
{
    // wait() blocks until run() has returned, which includes a read in progress and the final stop
    // task. Both use manager_, so the manager must still exist here.
    requestInterruption();
    wait();
}

int DeviceThread::GetSleepDelay(const nuvara::NuvHwStatus&) const
{
    return kCyclePeriodMs;
}

DeviceTask* DeviceThread::GetTask(int key) const
{
    const auto it = tasks_.find(key);
    return it == tasks_.end() ? nullptr : it->second;
}

bool DeviceThread::_ReadStatus(nuvara::Connection* connection, const nuvara::NuvHwStatus& previous,
                               nuvara::NuvHwStatus* current, MontaroStateBits::Block* block,
                               nuvcore::Clock::time_point* unansweredSince)
{
    *unansweredSince = nuvcore::Clock::now();
    // The link is opened on demand, so one that is closed or failed to open is tried again in the
    // next round that reads.
    if (!connection->isOpen() && !connection->open()) {
        return false;
    }
    // A printer already offline gets a single attempt: with 30 s allowed per read, three silent
    // ones could hold the loop for about 90 s in every round.
    const int attempts = previous.isOn(NUVARA_ESV_OFFLINE) ? 1 : kStatusAttempts;
    int result = -1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        *unansweredSince = nuvcore::Clock::now();
        result = StatusReader::Read(*connection, nuvara::Connection::STATUS_MODE_FRESH, kStatusTimeoutMs,
                                    current, block);
        // Busy counts as an answer: the printer is reachable, so the read is not repeated and the
        // printer is not marked offline.
        if (result == 0 || result == NUVARA_RC_PRINTER_EBUSY) {
            break;
        }
        nuvcore::Clock::sleepFor(kFailedReadPause);
    }
    return result == 0 || result == NUVARA_RC_PRINTER_EBUSY;
}

void DeviceThread::run()
{
    // Declared before the connection and therefore destroyed after it: HasEnded() turns true only
    // once the link object is gone, and on the early return below as well.
    struct MarkEnded
    {
        std::atomic<bool>& ended;
        ~MarkEnded() { ended.store(true, std::memory_order_release); }
    } markEnded{ended_};
    // The printer's own link, used only for status reads (the queue's URI).
    std::unique_ptr<nuvara::Connection> connection =
        nuvara::Connection::build(manager_->GetDevice(), NUVARA_OPEN_MODE_DIRECT);
    if (!connection) {
        return;
    }
    // The supervision's own reads: a job that CUPS hands the service keeps
    // them off no USB printer, for that job waits for the supervision.
    connection->io()->ioSetServiceQueueJobsOwned(true);
    const std::string name = manager_->GetName().toStdString();
    // A Montaro printer never reports a supervisor lock: its status words
    // carry only the family's fixed configuration.
    const bool montaro = connection->type() == NUVARA_TYPE_MONTARO;
    nuvara::NuvHwStatus previous;
    nuvara::NuvHwStatus current;
    MontaroStateBits::Block block{};
    // Forces a status read in the first round, even for a printer that is not to be managed.
    current.set(NUVARA_ESV_MANAGEMENT_INIT, true);
    bool managed = false;
    // When the read that last found the printer silent began.
    nuvcore::Clock::time_point unansweredSince = nuvcore::Clock::now();

    while (!isInterruptionRequested()) {
        const bool wanted = manager_->ShouldBeManaged();
        if (wanted != managed) {
            current.set(NUVARA_ESV_MANAGEMENT_INIT, true);
            managed = wanted;
        }
        bool answered = false;
        // An unmanaged printer is still read while either flag is set. With both clear the round
        // skips the read and answered stays false, so no job release is tried either.
        if (managed || current.isOn(NUVARA_ESV_MANAGED) || current.isOn(NUVARA_ESV_MANAGEMENT_INIT)) {
            nuvcore::Clock::time_point attempted;
            answered = _ReadStatus(connection.get(), previous, &current, &block, &attempted);
            if (!answered) {
                // Changed only by a failed read, so rounds that answer or skip the read pass on
                // the time of the last silence.
                unansweredSince = attempted;
            }
            if (connection->type() == NUVARA_TYPE_NUVARA) {
                const auto* text = dynamic_cast<nuvara::NuvConnection*>(connection.get());
                current.set(NUVARA_ESV_STATUS_DISABLED, text != nullptr && !text->isReadStatusEnabled());
            }
            current.set(NUVARA_ESV_OFFLINE, !answered);
            // previous holds the flag of the round before, so this is true just in the first round
            // that answers after an offline one.
            if (answered && previous.isOn(NUVARA_ESV_OFFLINE)) {
                nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
                    << "[" << name
                    << "] Device is now online and should be managed. Initializing management...";
                current.set(NUVARA_ESV_MANAGEMENT_INIT, true);
            }
            // A managed printer is expected to report the lock; when it is missing, management
            // starts over. The last condition avoids asking again while an initialization is
            // already pending.
            if (managed && !montaro && !current.isOn(NUVARA_INF_PCSVC_LOCKED) &&
                !current.isOn(NUVARA_ESV_MANAGEMENT_INIT)) {
                nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
                    << "[" << name
                    << "] Device is no longer managed and should be managed. Reinitializing management...";
                current.set(NUVARA_ESV_MANAGEMENT_INIT, true);
            }
        }
        manager_->SetHardwareStatus(current, montaro ? &block : nullptr, &unansweredSince);
        // A print job's release that the printer did not take: a printer
        // that resets data writes still answers every status read, so each
        // round it answers tries again, and the first one that finds it
        // taking data gives the release.
        if (answered && manager_->OwesJobRelease()) {
            manager_->SettleJobRelease();
        }
        // The tasks share current, so a later task sees in the same round what an earlier one
        // changed in it, whereas previous stays fixed. A task that fails is logged and the others
        // still get their turn.
        for (const auto& [key, task] : tasks_) {
            if (!task->NeedsToRun(previous, &current, managed)) {
                continue;
            }
            const char* taskName = task->metaObject()->className();
            log(Poco::Message::PRIO_DEBUG, "run: %s: executing task %s", name, taskName);
            if (!task->Run(previous, &current, managed)) {
                log(Poco::Message::PRIO_ERROR, "run: %s: error executing task %s", name, taskName);
            }
        }
        // Copied after the tasks, so that their changes to current belong to the old state when
        // the next round compares.
        previous = current;
        // The pause follows the round's work, so a slow read or task stretches the cycle beyond
        // 250 ms.
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(GetSleepDelay(current)));
    }
    // Runs without asking NeedsToRun(), with managed given as false, and has to come before
    // close().
    tasks_[kStopTaskKey]->Run(previous, &current, false);
    connection->close();
}

} // namespace slice::device
