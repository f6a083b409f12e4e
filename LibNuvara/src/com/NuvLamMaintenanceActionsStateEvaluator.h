#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// Maintenance of the lamination module: cleaning and firmware update.
class NuvLamMaintenanceActionsStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
