#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

// Asks the Device slice to apply the printer's ribbon settings rules
// (DeviceSlice.SettingsRules_Apply); the answer is not looked at and the
// output reads handled.
class DeviceApplyRibbonSettingsRulesActionHandler : public AbstractCommonCheckpointActionHandler
{
public:
    DeviceApplyRibbonSettingsRulesActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                                ICheckpointActionHandler* next);

    void ApplyRibbonSettingsRulesAction(CheckpointActionContext& context);

protected:
    const char* className() const override { return "DeviceApplyRibbonSettingsRulesActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::common
