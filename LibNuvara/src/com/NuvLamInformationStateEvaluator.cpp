#include "com/NuvLamInformationStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

using Event = nuvcore::type::UnexpectedEventEnum;

MinorState NuvLamInformationStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    if (status.isOn(NUVARA_INF_LAMINATE_LOW) && !status.isOn(NUVARA_INF_NO_LAMINATION_TO_DO) &&
        state.isOn(Event::INF_LAMINATE_LOW)) {
        return MinorState::INF_LAMINATE_LOW;
    }
    if (status.isOn(NUVARA_INF_LAMINATING_RUNNING)) {
        return MinorState::INF_LAMINATING_RUNNING;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
