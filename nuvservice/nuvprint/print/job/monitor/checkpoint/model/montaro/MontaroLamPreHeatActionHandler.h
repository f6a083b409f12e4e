#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <vector>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// Tells the laminator to preheat (ESC "Scart" CR) unless status 20 (no
// lamination to do) is raised; needs the status map and the checkpoint data.
// The output reads handled whatever the laminator answered.
class MontaroLamPreHeatActionHandler : public AbstractCheckpointActionHandler
{
public:
    MontaroLamPreHeatActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    // 0 with the laminator's text appended to *answer; 1 otherwise.
    int sendMontaroLamCmd(std::vector<unsigned char>* command, std::vector<unsigned char>* answer,
                          CheckpointActionContext& context);

protected:
    const char* className() const override { return "MontaroLamPreHeatActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
