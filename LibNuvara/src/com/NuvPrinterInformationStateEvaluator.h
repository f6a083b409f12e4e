#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// Consumables running low and the power supply, reported only while the
// service raises the matching event.
class NuvPrinterInformationStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
