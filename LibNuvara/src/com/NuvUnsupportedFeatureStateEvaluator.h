#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// A job asked for something the printer cannot do.
class NuvUnsupportedFeatureStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
