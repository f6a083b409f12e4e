#include "slice/device/tasks/StartManagingTask.h"

#include "slice/device/SupervisionRecord.h"
#include "slice/device/tasks/StopManagingTask.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvcore/Log.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <cstring>
#include <string>

namespace slice::device {

namespace {

constexpr std::size_t kReplySize = 8;
constexpr int kCommandTimeoutMs = 30000;
constexpr int kTaskSession = 1;
constexpr int kTaskSessionSeconds = 45;
constexpr const char* kCancelJob = "Scs";

} // namespace

bool StartManagingTask::NeedsToRun(const nuvara::NuvHwStatus&, nuvara::NuvHwStatus* current,
                                   bool shouldBeManaged) const
{
    return current->isOn(NUVARA_ESV_MANAGEMENT_INIT) && shouldBeManaged;
}

bool StartManagingTask::Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                            bool shouldBeManaged)
{
    if (!NeedsToRun(previous, current, shouldBeManaged)) {
        return false;
    }
    // The lock is another service's only while this thread has not taken the
    // printer itself: after an offline spell our own lock is still reported,
    // and the commands are sent again. A lock that this service raised in an
    // earlier run, which ended without releasing it, is released and taken
    // again; its record tells it from another service's.
    const bool lockedBefore = current->isOn(NUVARA_INF_PCSVC_LOCKED) && !current->isOn(NUVARA_ESV_MANAGED);
    if (lockedBefore && !SupervisionRecord::Has(deviceName_)) {
        SettleManagement(current, false);
        return true;
    }
    DeviceManager* manager = Manager();
    const QString& id = ClientId();
    if (!manager->Open(id, DeviceManager::Opener::Service)) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
            << "[StartManagingTask::Run] Unable to open DeviceManager! clientId=`" << id.toStdString() << "`";
        return false;
    }
    // The Montaro family has no supervision commands: once the printer
    // answers, the service's own flags are the whole of its management.
    if (manager->IsMontaro()) {
        manager->Close(id);
        SettleManagement(current, true);
        return true;
    }
    // A print job of the last run that ended with the service still holds
    // its own session on the printer: given back first, or the claim below
    // is refused until the printer times that session out.
    bool jobTakenBack = false;
    bool endedInJob = false;
    if (!manager->TakeBackJobSession(&jobTakenBack, &endedInJob)) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
            << "[StartManagingTask::Run] [" << GetStdStringName()
            << "] The printer kept the session of this service's last print job";
        manager->Close(id);
        return false;
    }
    manager->RefreshStatus();
    if (!manager->Claim(id, kTaskSession, kTaskSessionSeconds)) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
            << "[StartManagingTask::Run] Unable to claim printer! clientId=`" << id.toStdString() << "`";
        manager->Close(id);
        return false;
    }
    // A last run that ended during a print job, or without releasing the
    // printer, may have left the printer in the middle of that job's print
    // stream, whether or not the printer still shows the job's session (one
    // switched off meanwhile dropped it, not always the stream): the printer
    // is told to cancel it, or it reads what comes next, the release below
    // included, as the rest of the job's card and answers none of it.
    if (jobTakenBack || endedInJob || lockedBefore) {
        SendCommandWithCheck(manager, kCancelJob, nullptr);
    }
    if (lockedBefore) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_INFORMATION, __FILE__, __LINE__).log()
            << "[StartManagingTask::Run] [" << GetStdStringName()
            << "] The printer is still supervised by this service's last run: releasing it first";
        StopManagingTask::SendRelease(manager, id);
    }
    // Recorded before the lock is raised: whenever the service ends, a lock
    // of its own has its record.
    SupervisionRecord::Write(deviceName_);
    const bool locked = SendCommandWithCheck(manager, "Ppcid;PC1;12", nullptr) &&
                        SendCommandWithCheck(manager, "Psmgr;2", "Ppcid;0");
    // The printer refused the lock: nothing of ours is raised. A lock taken
    // back keeps its record, whatever became of its release.
    if (!locked && !lockedBefore) {
        SupervisionRecord::Remove(deviceName_);
    }
    const bool result = locked && SendCommandWithCheck(manager, "Scs", nullptr);
    if (result) {
        SettleManagement(current, true);
    }
    manager->Release(id);
    manager->Close(id);
    return result;
}

bool StartManagingTask::SendCommandWithCheck(DeviceManager* manager, const char* command,
                                             const char* commandOnError)
{
    char reply[kReplySize] = {};
    const int n =
        manager->Send(ClientId(), command, std::strlen(command), reply, sizeof reply, kCommandTimeoutMs);
    const bool ok = n > 0 && std::strncmp(reply, "OK", 2) == 0;
    if (ok) {
        return true;
    }
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
        << "[StartManagingTask::Run] Error sending cmd `" << command << "`!";
    if (commandOnError != nullptr) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
            << "[StartManagingTask::Run] Sending cmdOnError `" << commandOnError << "`";
        std::memset(reply, 0, sizeof reply);
        const int m = manager->Send(ClientId(), commandOnError, std::strlen(commandOnError), reply,
                                    sizeof reply, kCommandTimeoutMs);
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
            << "[StartManagingTask::Run] cmdOnError return size=`" << m << "`, reply=`"
            << std::string(reply, strnlen(reply, sizeof reply)) << "`";
    }
    return false;
}

} // namespace slice::device
