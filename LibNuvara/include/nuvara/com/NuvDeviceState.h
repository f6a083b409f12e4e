#pragma once

#include <nuvara/com/DeviceState.h>
#include <nuvara/com/NuvHwStatus.h>

namespace nuvara {

// Device state of the text-protocol printers. Its evaluators run in this
// order, so that connectivity decides first, then the laminator, then the
// printer's errors before its warnings before ribbon information, then
// maintenance, options, and printing last:
//   DevMgmtConnectivityStateEvaluator, NuvLamErrorWarningStateEvaluator,
//   NuvLamInformationStateEvaluator, NuvLamMaintenanceActionsStateEvaluator,
//   NuvPrinterErrorWarningRibbonStateEvaluator,
//   NuvPrinterMaintenanceActionsStateEvaluator, NuvPrinterOptStateEvaluator,
//   NuvUnsupportedFeatureStateEvaluator, NuvPrinterInformationStateEvaluator,
//   NuvCardInsertionTimeoutStateEvaluator, NuvPrintingStateEvaluator.
class NuvDeviceState : public DeviceState
{
public:
    // Empty status, I/O status 0; not refreshed yet (OFF / PRINTER_OFFLINE).
    NuvDeviceState();
    ~NuvDeviceState() override;

    nuvara_type_e type() const override;
    const HardwareStatus& hwStatus() const override;
    // A text-protocol status is copied (words, extension count, ESV, session)
    // and the state refreshed; any other status changes nothing.
    void setHwStatus(const HardwareStatus& status) override;

    const NuvHwStatus& nuvHwStatus() const { return status_; }

    // Return code of the last status read. Storing it does not refresh: store
    // it before setHwStatus().
    int ioStatus() const { return ioStatus_; }
    void setIoStatus(int ioStatus) { ioStatus_ = ioStatus; }

private:
    NuvHwStatus status_;
    int ioStatus_ = 0;
};

} // namespace nuvara
