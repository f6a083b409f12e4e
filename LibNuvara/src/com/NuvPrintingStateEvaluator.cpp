#include "com/NuvPrintingStateEvaluator.h"

#include <nuvara/com/DeviceState.h>
#include <nuvara/com/NuvHwStatus.h>

namespace nuvara {

MinorState NuvPrintingStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    const auto* nuvStatus = dynamic_cast<const NuvHwStatus*>(&status);
    const bool printingSession = nuvStatus != nullptr && nuvStatus->isPrinting();
    if (status.isOn(NUVARA_INF_HEATING)) {
        return MinorState::INF_HEATING;
    }
    if (status.isOn(NUVARA_INF_ENCODING_RUNNING)) {
        return MinorState::INF_ENCODING_RUNNING;
    }
    if (printingSession || status.isOn(NUVARA_INF_PRINTING_RUNNING) ||
        status.isOn(NUVARA_INF_RETRANSFER_RUNNING)) {
        return MinorState::INF_PRINTING_RUNNING;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
