#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

// Gives the printer back at the end of a job: the print reservation
// (Montaro), the hardware claim, the session claim and the session. Every
// step runs whatever the earlier ones gave; the output reads handled.
class ReleaseDeviceActionHandler : public AbstractCommonCheckpointActionHandler
{
public:
    ReleaseDeviceActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                               ICheckpointActionHandler* next);

    bool DevicePrintRelease(CheckpointActionContext& context);
    // Sends the hardware-claim release first, then releases the session.
    bool DeviceMclRelease(CheckpointActionContext& context);
    bool DeviceMclClose(CheckpointActionContext& context);
    // ESC "Pcla;0" CR, waiting up to five minutes; the answer is logged.
    void releaseHwClaim(CheckpointActionContext& context);

protected:
    const char* className() const override { return "ReleaseDeviceActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::common
