#pragma once

#include "nuvprint/print/job/monitor/checkpoint/common/AbstractDeviceRefreshInfoActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

// Refreshes the printer's cleaning information (standard 8; other families nothing).
class DeviceRefreshCleaningInfoActionHandler : public AbstractDeviceRefreshInfoActionHandler
{
public:
    DeviceRefreshCleaningInfoActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                           ICheckpointActionHandler* next);

    void RefreshCleaningInfoAction(CheckpointActionContext& context) { refresh(context); }

protected:
    const char* className() const override { return "DeviceRefreshCleaningInfoActionHandler"; }
};

} // namespace nuvprint::job::monitor::checkpoint::common
