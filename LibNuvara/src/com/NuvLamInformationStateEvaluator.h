#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// Information of the lamination module: film low (only while the service
// raises the event) and lamination running.
class NuvLamInformationStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
