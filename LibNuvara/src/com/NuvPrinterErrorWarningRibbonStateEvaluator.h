#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// The printer's errors, then its warnings, then ribbon and film information.
class NuvPrinterErrorWarningRibbonStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
