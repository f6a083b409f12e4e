#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::nuvara {

// Reads the printer's mechanical error (ESC "Rec" CR, 3 s) when the notified
// event is ERR_MECHANICAL; the answer is not used and the output reads
// handled.
class NuvaraPrinterReadMechanicalErrorActionHandler : public AbstractCheckpointActionHandler
{
public:
    NuvaraPrinterReadMechanicalErrorActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    void PrinterReadMechanicalError(CheckpointActionContext& context);

protected:
    const char* className() const override { return "NuvaraPrinterReadMechanicalErrorActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::nuvara
