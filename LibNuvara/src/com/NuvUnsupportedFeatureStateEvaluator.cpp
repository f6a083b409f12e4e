/*
 * Answers ERR_FEATURE for a device of type NUVARA_TYPE_NUVARA whose hardware status has
 * NUVARA_ERR_FEATURE on; in the remaining cases it answers PRINTER_UNKNOWN.
 */
#include "com/NuvUnsupportedFeatureStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

MinorState NuvUnsupportedFeatureStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    if (status.isOn(NUVARA_ERR_FEATURE)) {
        return MinorState::ERR_FEATURE;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
