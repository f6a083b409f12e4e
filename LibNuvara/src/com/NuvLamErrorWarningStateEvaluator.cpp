#include "com/NuvLamErrorWarningStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

MinorState NuvLamErrorWarningStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    // Film warnings do not count while the module only passes cards through.
    const bool laminating = !status.isOn(NUVARA_INF_NO_LAMINATION_TO_DO);
    if (status.isOn(NUVARA_ERR_LAMI_MECHANICAL)) {
        return MinorState::ERR_LAMI_MECHANICAL;
    }
    if (status.isOn(NUVARA_ERR_LAMINATE_END)) {
        return MinorState::ERR_LAMINATE_END;
    }
    if (status.isOn(NUVARA_ERR_LAMINATE)) {
        return MinorState::ERR_LAMINATE;
    }
    if (status.isOn(NUVARA_ERR_LAMI_COVER_OPEN)) {
        return MinorState::ERR_LAMI_COVER_OPEN;
    }
    if (status.isOn(NUVARA_ERR_LAMI_TEMPERATURE)) {
        return MinorState::ERR_LAMI_TEMPERATURE;
    }
    if (status.isOn(NUVARA_WAR_LAMI_HOPPER_FULL)) {
        return MinorState::DEF_LAMI_HOPPER_FULL;
    }
    if (status.isOn(NUVARA_WAR_LAMI_COVER_OPEN)) {
        return MinorState::DEF_LAMI_COVER_OPEN;
    }
    if (status.isOn(NUVARA_WAR_LAMINATE_UNSUPPORTED) && laminating) {
        return MinorState::DEF_LAMINATE_UNSUPPORTED;
    }
    if (status.isOn(NUVARA_WAR_LAMINATE_END) && laminating) {
        return MinorState::DEF_LAMINATE_END;
    }
    if (status.isOn(NUVARA_WAR_NO_LAMINATE) && laminating) {
        return MinorState::DEF_NO_LAMINATE;
    }
    if (status.isOn(NUVARA_INF_LAMINATE_UNKNOWN) && laminating) {
        return MinorState::INF_LAMINATE_UNKNOWN;
    }
    if (status.isOn(NUVARA_INF_LAMI_TEMP_NOT_READY)) {
        return MinorState::INF_LAMI_TEMP_NOT_READY;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
