#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// No card was presented in time for manual insertion.
class NuvCardInsertionTimeoutStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
