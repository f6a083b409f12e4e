#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// Tells the laminator to cancel its job (ESC "Sce" CR), waiting up to ten
// seconds for it to answer; the answer is not read and the output reads
// handled.
class MontaroLamCancelJobActionHandler : public AbstractCheckpointActionHandler
{
public:
    MontaroLamCancelJobActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    void DeviceCancelJob(CheckpointActionContext& context);

protected:
    const char* className() const override { return "MontaroLamCancelJobActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
