#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

// Tells the printer to cancel the job it runs, with its family's cancel
// command (standard: ESC "Scs" CR, 30 s; Montaro: "@2,1.", 5 s; others:
// nothing). The output reads handled whatever the printer answered.
class DeviceCancelJobActionHandler : public AbstractCommonCheckpointActionHandler
{
public:
    DeviceCancelJobActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                 ICheckpointActionHandler* next);

    void DeviceCancelJob(CheckpointActionContext& context);

protected:
    const char* className() const override { return "DeviceCancelJobActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::common
