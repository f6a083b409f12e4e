#pragma once

#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

// Whether the printer can be reached and is supervised: I/O results of the last
// status read, the extended-status flags, the offline and internal-error events,
// sleep and busy.
class DevMgmtConnectivityStateEvaluator : public StateEvaluator
{
public:
    MinorState evaluate(const DeviceState& state) const override;
};

} // namespace nuvara
