#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// Printer maintenance: cleaning, firmware update, warranty reminders.
class NuvPrinterMaintenanceActionsStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
