#pragma once

#include "nuvprint/print/job/monitor/checkpoint/common/AbstractDeviceRefreshInfoActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

// Refreshes the printer's ribbon's core information (standard 6; Montaro 12).
class DeviceRefreshRibbonCoreInfoActionHandler : public AbstractDeviceRefreshInfoActionHandler
{
public:
    DeviceRefreshRibbonCoreInfoActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                             ICheckpointActionHandler* next);

    void RefreshRibbonInfoAction(CheckpointActionContext& context) { refresh(context); }

protected:
    const char* className() const override { return "DeviceRefreshRibbonCoreInfoActionHandler"; }
};

} // namespace nuvprint::job::monitor::checkpoint::common
