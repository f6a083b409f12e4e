#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// Options that a job asks for: extended resolution, and a magnetic encoder the
// printer does not have (both raised by the service as events).
class NuvPrinterOptStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
