#include "slice/device/tasks/StopManagingTask.h"

#include "slice/device/SupervisionRecord.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <string>

namespace slice::device {

namespace {

// The four commands that end supervision, each framed, sent in one exchange.
const std::string kStopCommands = "\x1B"
                                  "Ppcid;0\r"
                                  "\x1B"
                                  "Psmgr;0\r"
                                  "\x1B"
                                  "Mc;+;500\r"
                                  "\x1B"
                                  "Mc;-;500\r";

constexpr int kTaskSession = 1;
constexpr int kTaskSessionSeconds = 45;
constexpr int kClaimWaitMs = 5000;
constexpr int kCommandTimeoutMs = 30000;
// At the service's end the stop must not hold the service's exit: a printer
// still taking the print data of a job that the stop cut short answers
// nothing until that data ends, and the service would wait out the whole
// command time-out before it could end. An unanswered release keeps the
// supervision record, so the next start takes the lock back.
constexpr int kEndingClaimWaitMs = 2000;
constexpr int kEndingCommandTimeoutMs = 2000;
constexpr const char* kCancelJob = "Scs";

} // namespace

bool StopManagingTask::NeedsToRun(const nuvara::NuvHwStatus&, nuvara::NuvHwStatus* current,
                                  bool shouldBeManaged) const
{
    return current->isOn(NUVARA_ESV_MANAGED) && !shouldBeManaged;
}

bool StopManagingTask::Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                           bool shouldBeManaged)
{
    if (!NeedsToRun(previous, current, shouldBeManaged)) {
        return false;
    }
    DeviceManager* manager = Manager();
    if (manager->IsMontaro()) {
        // Nothing was set up in a Montaro printer: there is nothing to undo.
        SettleManagement(current, false);
        return true;
    }
    const QString& id = ClientId();
    if (!manager->Open(id, DeviceManager::Opener::Service)) {
        return false;
    }
    bool tookFromClient = false;
    const bool ok = _Claim(manager, &tookFromClient);
    if (ok) {
        // The client was a print job that the service's stop left in the
        // middle of its print stream: the printer is told to cancel it, or
        // it takes the release for more of the job's data and answers none
        // of it. A kill leaves the stream so too; the job's next run starts
        // its document afresh.
        if (tookFromClient) {
            char reply[8] = {};
            manager->Send(id, kCancelJob, reply, sizeof reply, kEndingCommandTimeoutMs);
        }
        // A stop the printer never answered may have left the lock raised:
        // the record stays, and the next start takes the lock back.
        if (SendRelease(manager, id)) {
            SupervisionRecord::Remove(deviceName_);
        }
        manager->Release(id);
        SettleManagement(current, false);
    }
    manager->Close(id);
    return ok;
}

bool StopManagingTask::_Claim(DeviceManager* manager, bool* tookFromClient) const
{
    const QString& id = ClientId();
    if (manager->EndsWithService()) {
        if (manager->Claim(id, kTaskSession, kTaskSessionSeconds)) {
            return true;
        }
        if (manager->EndClientSession()) {
            *tookFromClient = true;
            if (manager->Claim(id, kTaskSession, kTaskSessionSeconds)) {
                return true;
            }
        }
    }
    return manager->WaitClaim(id, kTaskSession,
                              manager->EndsWithService() ? kEndingClaimWaitMs : kClaimWaitMs);
}

bool StopManagingTask::SendRelease(DeviceManager* manager, const QString& clientId)
{
    char reply[8] = {};
    return manager->Send(clientId, kStopCommands.data(), kStopCommands.size(), reply, sizeof reply,
                         manager->EndsWithService() ? kEndingCommandTimeoutMs : kCommandTimeoutMs) > 0;
}

} // namespace slice::device
