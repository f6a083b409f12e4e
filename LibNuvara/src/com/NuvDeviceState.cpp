#include <nuvara/com/NuvDeviceState.h>

#include "com/DevMgmtConnectivityStateEvaluator.h"
#include "com/NuvCardInsertionTimeoutStateEvaluator.h"
#include "com/NuvLamErrorWarningStateEvaluator.h"
#include "com/NuvLamInformationStateEvaluator.h"
#include "com/NuvLamMaintenanceActionsStateEvaluator.h"
#include "com/NuvPrinterErrorWarningRibbonStateEvaluator.h"
#include "com/NuvPrinterInformationStateEvaluator.h"
#include "com/NuvPrinterMaintenanceActionsStateEvaluator.h"
#include "com/NuvPrinterOptStateEvaluator.h"
#include "com/NuvPrintingStateEvaluator.h"
#include "com/NuvUnsupportedFeatureStateEvaluator.h"

namespace nuvara {

NuvDeviceState::NuvDeviceState()
{
    _registerEvaluator(new DevMgmtConnectivityStateEvaluator());
    _registerEvaluator(new NuvLamErrorWarningStateEvaluator());
    _registerEvaluator(new NuvLamInformationStateEvaluator());
    _registerEvaluator(new NuvLamMaintenanceActionsStateEvaluator());
    _registerEvaluator(new NuvPrinterErrorWarningRibbonStateEvaluator());
    _registerEvaluator(new NuvPrinterMaintenanceActionsStateEvaluator());
    _registerEvaluator(new NuvPrinterOptStateEvaluator());
    _registerEvaluator(new NuvUnsupportedFeatureStateEvaluator());
    _registerEvaluator(new NuvPrinterInformationStateEvaluator());
    _registerEvaluator(new NuvCardInsertionTimeoutStateEvaluator());
    _registerEvaluator(new NuvPrintingStateEvaluator());
}

NuvDeviceState::~NuvDeviceState() = default;

nuvara_type_e NuvDeviceState::type() const
{
    return NUVARA_TYPE_NUVARA;
}

const HardwareStatus& NuvDeviceState::hwStatus() const
{
    return status_;
}

void NuvDeviceState::setHwStatus(const HardwareStatus& status)
{
    if (status.type() != NUVARA_TYPE_NUVARA) {
        return;
    }
    // Every text-protocol status is a NuvHwStatus; anything else claiming the
    // type has no session to copy and is refused like another family.
    const auto* nuvStatus = dynamic_cast<const NuvHwStatus*>(&status);
    if (nuvStatus == nullptr) {
        return;
    }
    status_ = *nuvStatus;
    _refresh();
}

} // namespace nuvara
