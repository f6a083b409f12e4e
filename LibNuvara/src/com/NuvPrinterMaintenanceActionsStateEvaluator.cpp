#include "com/NuvPrinterMaintenanceActionsStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

using Event = nuvcore::type::UnexpectedEventEnum;

MinorState NuvPrinterMaintenanceActionsStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    if (status.isOn(NUVARA_INF_CLEANING_RUNNING)) {
        return MinorState::INF_CLEANING_RUNNING;
    }
    if (status.isOn(NUVARA_INF_UPDATING_FIRMWARE)) {
        return MinorState::INF_UPDATING_FIRMWARE;
    }
    if (status.isOn(NUVARA_INF_CLEANING_REQUIRED)) {
        return MinorState::INF_CLEANING_REQUIRED;
    }
    if (status.isOn(NUVARA_INF_CLEAN_LAST_OUTWARRANTY) && !status.isOn(NUVARA_INF_CLEAN_OUTWARRANTY)) {
        return MinorState::INF_CLEAN_LAST_OUTWARRANTY;
    }
    if (status.isOn(NUVARA_INF_CLEANING_ADVANCED) && state.isOn(Event::INF_CLEANING_ADVANCED)) {
        return MinorState::INF_CLEANING_ADVANCED;
    }
    if (status.isOn(NUVARA_INF_CLEAN_2ND_PASS) && state.isOn(Event::INF_CLEAN_2ND_PASS)) {
        return MinorState::INF_CLEAN_2ND_PASS;
    }
    if (status.isOn(NUVARA_INF_CLEANING) && state.isOn(Event::INF_CLEANING)) {
        return MinorState::INF_CLEANING;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
