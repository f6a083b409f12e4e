/*
 * Refreshes the printer information after an offline spell or a change of options. Both methods
 * share upToDate_: NeedsToRun clears it when it sees a reason, and it stays cleared until Run gets
 * its claim.
 */
#include "slice/device/tasks/InfosChangedTask.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

namespace slice::device {

namespace {

// The configuration flags whose change means other printer options.
constexpr nuvara_flag_e kOptionFlags[] = {
    NUVARA_CFG_FLIP,
    NUVARA_CFG_ETHERNET,
    NUVARA_CFG_WIFI,
    NUVARA_CFG_LAMINATOR,
    NUVARA_CFG_LAMINATION_MODULE_2,
    NUVARA_CFG_MAGNETIC,
    NUVARA_CFG_JIS_MAG_HEAD,
    NUVARA_CFG_SMART,
    NUVARA_CFG_CONTACTLESS,
    NUVARA_CFG_LOCK,
    NUVARA_CFG_LISQ,
    NUVARA_CFG_LCD,
    NUVARA_CFG_MONO_ONLY,
};

} // namespace

bool InfosChangedTask::NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                                  bool) const
{
    if (current->isOn(NUVARA_ESV_OFFLINE) || !current->isOn(NUVARA_ESV_MANAGED)) {
        return false;
    }
    if (previous.isOn(NUVARA_ESV_OFFLINE)) {
        upToDate_ = false;
    }
    // Compares the two statuses flag by flag: NUVARA_CFG_SMART off before and on now makes the
    // information stale, and so does the reverse.
    for (nuvara_flag_e flag : kOptionFlags) {
        if (previous.isOn(flag) != current->isOn(flag)) {
            upToDate_ = false;
        }
    }
    // A change seen during a job is remembered in upToDate_, so it is still served after the job,
    // when both statuses agree again.
    return !current->isPrinting() && !upToDate_;
}

bool InfosChangedTask::Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                           bool shouldBeManaged)
{
    if (!NeedsToRun(previous, current, shouldBeManaged)) {
        return false;
    }
    const bool claimed = RunClaimed([this](DeviceManager& manager, const QString& id) {
        upToDate_ = true;
        manager.RefreshInfos(id);
    });
    // False is left for an open or claim that failed with no other client holding the printer.
    return upToDate_ || (!claimed && HeldByAnotherClient());
}

} // namespace slice::device
