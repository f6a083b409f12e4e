#include "com/NuvLamMaintenanceActionsStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

using Event = nuvcore::type::UnexpectedEventEnum;

MinorState NuvLamMaintenanceActionsStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    if (status.isOn(NUVARA_INF_LAMI_CLEANING_RUNNING)) {
        return MinorState::INF_LAMI_CLEANING_RUNNING;
    }
    if (status.isOn(NUVARA_INF_LAMI_UPDATING_FIRMWARE)) {
        return MinorState::INF_LAMI_UPDATING_FIRMWARE;
    }
    if (status.isOn(NUVARA_INF_LAMI_CLEANING) && state.isOn(Event::INF_LAMI_CLEANING)) {
        return MinorState::INF_LAMI_CLEANING;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
