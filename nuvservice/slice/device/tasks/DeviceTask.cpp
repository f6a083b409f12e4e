/*
 * Gives the concrete tasks their shared way to the printer. RunClaimed brackets the work with the
 * manager's open, claim, release and close, under the id that ClientId builds on first use.
 */
#include "slice/device/tasks/DeviceTask.h"

#include "slice/device/DeviceThread.h"
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <nuvara/com/NuvHwStatus.h>

namespace slice::device {

DeviceTask::DeviceTask(DeviceThread* thread)
    : QObject(thread), thread_(thread), deviceName_(thread->GetManager()->GetName())
{
}

const QString& DeviceTask::ClientId() const
{
    // The class name is only known once the concrete object exists.
    if (clientId_.isEmpty()) {
        // For "slice::device::NotManagedTask" the section after the last "::" is kept, which gives
        // "<device name>/NotManagedTask".
        clientId_ = deviceName_ + "/" + QString::fromLatin1(metaObject()->className()).section("::", -1);
    }
    return clientId_;
}

DeviceManager* DeviceTask::Manager() const
{
    return thread_->GetManager();
}

bool DeviceTask::RunClaimed(const std::function<void(DeviceManager&, const QString&)>& work) const
{
    DeviceManager* manager = Manager();
    const QString& id = ClientId();
    if (!manager->Open(id, DeviceManager::Opener::Service)) {
        return false;
    }
    const bool claimed = manager->Claim(id, 1, 45);
    if (claimed) {
        work(*manager, id);
        manager->Release(id);
    }
    // A refused claim still reaches this close, since the open had succeeded. The result tells
    // only that the claim was held, not how the work went.
    manager->Close(id);
    return claimed;
}

bool DeviceTask::HeldByAnotherClient() const
{
    const QString holder = Manager()->GetCurrentClientId();
    return !holder.isEmpty() && holder != ClientId();
}

void DeviceTask::SettleManagement(nuvara::NuvHwStatus* current, bool managed)
{
    current->set(NUVARA_ESV_MANAGED, managed);
    // Clearing this flag stops both the start and the not-managed task from asking to run again.
    current->set(NUVARA_ESV_MANAGEMENT_INIT, false);
    current->set(NUVARA_ESV_MANAGEMENT_DONE, true);
}

} // namespace slice::device
