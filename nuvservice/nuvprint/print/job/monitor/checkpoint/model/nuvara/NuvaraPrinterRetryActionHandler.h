#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::model::nuvara {

// Asks the printer to retry (ESC "Sls" CR, up to five minutes); a repeat is
// asked for when the send fails. The answer is only logged.
class NuvaraPrinterRetryActionHandler : public AbstractCheckpointActionHandler
{
public:
    NuvaraPrinterRetryActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    bool sendRetryCmd(CheckpointActionContext& context);

protected:
    const char* className() const override { return "NuvaraPrinterRetryActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::nuvara
