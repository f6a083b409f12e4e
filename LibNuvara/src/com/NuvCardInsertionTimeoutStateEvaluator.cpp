#include "com/NuvCardInsertionTimeoutStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

MinorState NuvCardInsertionTimeoutStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    if (status.isOn(NUVARA_ERR_NO_CARD_INSERTED)) {
        return MinorState::ERR_NO_CARD_INSERTED;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
