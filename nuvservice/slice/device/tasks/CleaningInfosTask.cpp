/*
 * Reads the cleaning information again once it may be stale. NeedsToRun lowers upToDate_ and a
 * claimed Run raises it, so a refresh still owed carries over to later cycles.
 */
#include "slice/device/tasks/CleaningInfosTask.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

namespace slice::device {

bool CleaningInfosTask::NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                                   bool) const
{
    if (current->isOn(NUVARA_ESV_OFFLINE) || !current->isOn(NUVARA_ESV_MANAGED)) {
        return false;
    }
    // A job marks the data stale but also holds the refresh back, so it happens in the first cycle
    // without printing.
    if ((previous.isOn(NUVARA_ESV_OFFLINE)) || current->isPrinting() ||
        (previous.isOn(NUVARA_INF_CLEANING_RUNNING) && !current->isOn(NUVARA_INF_CLEANING_RUNNING))) {
        upToDate_ = false;
    }
    return !current->isPrinting() && !upToDate_;
}

bool CleaningInfosTask::Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                            bool shouldBeManaged)
{
    if (!NeedsToRun(previous, current, shouldBeManaged)) {
        return false;
    }
    const bool claimed = RunClaimed([this](DeviceManager& manager, const QString& id) {
        manager.RefreshCleaningInfos(id);
        upToDate_ = true;
    });
    // A claim lost to another client counts as success, yet upToDate_ stays false.
    return upToDate_ || (!claimed && HeldByAnotherClient());
}

} // namespace slice::device
