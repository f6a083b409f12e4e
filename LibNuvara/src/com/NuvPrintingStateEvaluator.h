#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// The printer is working on a card: heating, encoding or printing.
class NuvPrintingStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
