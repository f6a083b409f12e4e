#include "slice/device/tasks/StopManagingTask.h"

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
    if (!manager->Open(id)) {
        return false;
    }
    const bool ok = manager->WaitClaim(id, 1, 5000);
    if (ok) {
        char reply[8] = {};
        manager->Send(id, kStopCommands.data(), kStopCommands.size(), reply, sizeof reply, 30000);
        manager->Release(id);
        SettleManagement(current, false);
    }
    manager->Close(id);
    return ok;
}

} // namespace slice::device
