#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"
#include "nuvprint/print/util/Utils.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace nuvprint::job::monitor::checkpoint::common {

// Makes the printer the job's: opens a Device-slice session for the
// document's client id, claims the printer (session 2, 180 s) and, in the
// Montaro family, reserves it for printing. A failure undoes what was done,
// pauses kRepeatPause, asks for a repeat and ends the chain.
class ClaimDeviceActionHandler : public AbstractCommonCheckpointActionHandler
{
public:
    static constexpr std::chrono::milliseconds kRepeatPause{500};
    // The printer session of a print job, and its time-out in seconds.
    static constexpr std::int32_t kJobSession = 2;
    static constexpr std::int32_t kJobSessionTimeout = 180;
    // The print job's claim of the printer (kJobSession, kJobSessionTimeout)
    // through the Device slice; true when the job holds the printer.
    static bool ClaimJobSession(util::Registry* registry, util::Caller* caller, const std::string& printer,
                                const std::string& clientId);

    ClaimDeviceActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                             ICheckpointActionHandler* next);

    // Each step is true when the Device slice answered 0.
    bool DeviceMclOpen(CheckpointActionContext& context);
    bool DeviceMclClaim(CheckpointActionContext& context);
    // Standard family: nothing to send; Montaro: the print reserve and its
    // one confirming answer; any other family fails.
    bool DevicePrintReserve(CheckpointActionContext& context);
    bool DeviceMclRelease(CheckpointActionContext& context);
    bool DeviceMclClose(CheckpointActionContext& context);

protected:
    const char* className() const override { return "ClaimDeviceActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::common
