#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::nuvara {

// Resets the printer's mechanical error (ESC "Pec;0" CR, 3 s); a repeat is
// asked for unless the printer answers exactly "OK".
class NuvaraPrinterResetMechanicalErrorActionHandler : public AbstractCheckpointActionHandler
{
public:
    NuvaraPrinterResetMechanicalErrorActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    bool resetMechanicalError(CheckpointActionContext& context);

protected:
    const char* className() const override { return "NuvaraPrinterResetMechanicalErrorActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::nuvara
