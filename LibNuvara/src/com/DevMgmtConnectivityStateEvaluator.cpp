#include "com/DevMgmtConnectivityStateEvaluator.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/DeviceState.h>
#include <nuvara/com/NuvDeviceState.h>

namespace nuvara {

using Event = nuvcore::type::UnexpectedEventEnum;

MinorState DevMgmtConnectivityStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    const auto* nuvState = dynamic_cast<const NuvDeviceState*>(&state);
    if (nuvState == nullptr) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const int ioStatus = nuvState->ioStatus();
    if (ioStatus == NUVARA_RC_PRINTER_EBUSY) {
        return MinorState::INF_PRINTING_RUNNING;
    }
    if (ioStatus == NUVARA_RC_PRINTER_EOTHER) {
        return MinorState::BUSY;
    }
    if (status.isOn(NUVARA_ESV_SUPERVISION_DECIDED) && !status.isOn(NUVARA_ESV_SUPERVISED)) {
        return MinorState::PRINTER_NOT_SUPERVISED;
    }
    if (status.isOn(NUVARA_ESV_STATUS_DISABLED)) {
        return MinorState::PRINTER_STATUS_DISABLED;
    }
    if (status.isOn(NUVARA_ESV_SLEEP_MODE_FULL)) {
        return MinorState::INF_SLEEP_MODE_FULL;
    }
    if (status.isOn(NUVARA_ESV_OFFLINE) || state.isOn(Event::PRINTER_OFFLINE)) {
        return MinorState::PRINTER_OFFLINE;
    }
    if (state.isOn(Event::INTERNALERROR)) {
        return MinorState::INTERNALERROR;
    }
    if (status.isOn(NUVARA_INF_SLEEP_MODE)) {
        return MinorState::INF_SLEEP_MODE;
    }
    if (state.isOn(Event::PRINTER_SUPERVISION_UNINITIALIZED)) {
        return MinorState::PRINTER_SUPERVISION_UNINITIALIZED;
    }
    if (status.isOn(NUVARA_ESV_SUPERVISION_INITIALIZING)) {
        return MinorState::PRINTER_SUPERVISION_INITIALIZING;
    }
    if (status.isOn(NUVARA_INF_BUSY) && state.isOn(Event::BUSY)) {
        return MinorState::BUSY;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
