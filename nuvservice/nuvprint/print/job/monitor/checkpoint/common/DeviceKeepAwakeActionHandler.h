#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

// Keeps the printer awake while a job waits for an operator: counts the
// polls in output.count and, at the first poll with a count of at least
// kPollsBetweenRequests that finds the printer managed (2), readable (1 not
// raised) and online (5 not raised), sends its family's keep-awake request
// and starts counting again.
class DeviceKeepAwakeActionHandler : public AbstractCommonCheckpointActionHandler
{
public:
    static constexpr std::int32_t kPollsBetweenRequests = 8;

    DeviceKeepAwakeActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                 ICheckpointActionHandler* next);

    // Standard: ESC "Rok" CR (3 s); Montaro: 1C 53 (5 s); the answer is not used.
    void DeviceKeepAwake(CheckpointActionContext& context);

protected:
    const char* className() const override { return "DeviceKeepAwakeActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::common
