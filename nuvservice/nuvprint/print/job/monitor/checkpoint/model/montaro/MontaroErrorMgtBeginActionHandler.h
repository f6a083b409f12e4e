#pragma once

#include "nuvprint/print/job/monitor/checkpoint/model/montaro/AbstractMontaroErrorMgtActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// At the start of a job: when the printer manages its errors, switches that
// off and leaves the memo "true" in the checkpoint data map (removed first).
class MontaroErrorMgtBeginActionHandler : public AbstractMontaroErrorMgtActionHandler
{
public:
    MontaroErrorMgtBeginActionHandler(Trigger trigger, ICheckpointActionHandler* next);

protected:
    const char* className() const override { return "MontaroErrorMgtBeginActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
