#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// Errors and warnings of the lamination module.
class NuvLamErrorWarningStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
