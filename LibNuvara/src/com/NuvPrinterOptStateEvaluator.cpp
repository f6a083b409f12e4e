#include "com/NuvPrinterOptStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

using Event = nuvcore::type::UnexpectedEventEnum;

MinorState NuvPrinterOptStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    if (state.isOn(Event::CFG_EXTENDED_RESOLUTION)) {
        return MinorState::CFG_EXTENDED_RESOLUTION;
    }
    if (state.isOn(Event::CFG_MAGNETIC) && !status.isOn(NUVARA_CFG_MAGNETIC)) {
        return MinorState::CFG_MAGNETIC;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
