#include "com/NuvPrinterInformationStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

using Event = nuvcore::type::UnexpectedEventEnum;

MinorState NuvPrinterInformationStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    if (status.isOn(NUVARA_INF_RIBBON_LOW) && state.isOn(Event::INF_RIBBON_LOW)) {
        return MinorState::INF_RIBBON_LOW;
    }
    if (status.isOn(NUVARA_INF_CLEAR_LOW) && state.isOn(Event::INF_CLEAR_LOW)) {
        return MinorState::INF_CLEAR_LOW;
    }
    if (status.isOn(NUVARA_WAR_POWER_SUPPLY) && state.isOn(Event::DEF_POWER_SUPPLY)) {
        return MinorState::DEF_POWER_SUPPLY;
    }
    if (status.isOn(NUVARA_INF_FEEDER_NEAR_EMPTY) && state.isOn(Event::INF_FEEDER_NEAR_EMPTY)) {
        return MinorState::INF_FEEDER_NEAR_EMPTY;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
