#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// Takes the printer out of its stand-by state ("#0.", 5 s) when statuses 260
// and 13 (the laminator allows a card in) are both raised. Writes no output.
class MontaroQuitStandByStatePrintActionHandler : public AbstractCheckpointActionHandler
{
public:
    MontaroQuitStandByStatePrintActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    void quitStandByState(CheckpointActionContext& context);

protected:
    const char* className() const override { return "MontaroQuitStandByStatePrintActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
