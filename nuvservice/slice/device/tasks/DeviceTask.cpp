#include "slice/device/tasks/DeviceTask.h"

#include "slice/device/DeviceManager.h"
#include "slice/device/DeviceThread.h"

namespace slice::device {

DeviceTask::DeviceTask(DeviceThread* thread)
    : QObject(thread), thread_(thread), deviceName_(thread->GetManager()->GetName())
{
}

const QString& DeviceTask::ClientId() const
{
    // The class name is only known once the concrete object exists.
    if (clientId_.isEmpty()) {
        clientId_ = deviceName_ + "/" + QString::fromLatin1(metaObject()->className()).section("::", -1);
    }
    return clientId_;
}

DeviceManager* DeviceTask::Manager() const
{
    return thread_->GetManager();
}

} // namespace slice::device
