#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// Sends the printer's error-recovery request (ESC "Z", 5 s); its outcome is
// not looked at and the output reads handled.
class MontaroPrinterErrorRecoveryActionHandler : public AbstractCheckpointActionHandler
{
public:
    MontaroPrinterErrorRecoveryActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    void DeviceErrorRecovery(CheckpointActionContext& context);

protected:
    const char* className() const override { return "MontaroPrinterErrorRecoveryActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
