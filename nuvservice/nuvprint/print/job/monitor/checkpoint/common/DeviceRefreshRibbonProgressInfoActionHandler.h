#pragma once

#include "nuvprint/print/job/monitor/checkpoint/common/AbstractDeviceRefreshInfoActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

// Refreshes the printer's ribbon's progress information (standard 7; Montaro 13).
class DeviceRefreshRibbonProgressInfoActionHandler : public AbstractDeviceRefreshInfoActionHandler
{
public:
    DeviceRefreshRibbonProgressInfoActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                                 ICheckpointActionHandler* next);

    void RefreshRibbonInfoAction(CheckpointActionContext& context) { refresh(context); }

protected:
    const char* className() const override { return "DeviceRefreshRibbonProgressInfoActionHandler"; }
};

} // namespace nuvprint::job::monitor::checkpoint::common
