#pragma once

#include "nuvprint/print/job/monitor/checkpoint/model/montaro/AbstractMontaroErrorMgtActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// At the end of a job: when the memo reads exactly "true", gives the
// printer its error management back. The memo stays.
class MontaroErrorMgtEndActionHandler : public AbstractMontaroErrorMgtActionHandler
{
public:
    MontaroErrorMgtEndActionHandler(Trigger trigger, ICheckpointActionHandler* next);

protected:
    const char* className() const override { return "MontaroErrorMgtEndActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
