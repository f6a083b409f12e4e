/*
 * Keeps the printing dialog in step with two inputs, the page's active flag and the last minor
 * state received. setIsActive and GetStatusInfos each store their input and then run
 * applyPrintingDialogRule, which opens or closes the dialog from the stored values. Opening does
 * nothing while a dialog exists and closing does nothing without one, so the rule can run on every
 * delivery.
 */
#include "AbstractCentralWidget.h"

#include "DeviceHandler.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvmanager/NuvPrintTool.h>

namespace {

// The device library's minor states of a card being printed and of the
// print head heating.
constexpr int kMinorPrintingRunning = 39;
constexpr int kMinorHeating = 41;

} // namespace

AbstractCentralWidget::AbstractCentralWidget(DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent)
{
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

AbstractCentralWidget::~AbstractCentralWidget() = default;

void AbstractCentralWidget::setIsActive(bool active)
{
    _active = active;
    applyPrintingDialogRule();
}

bool AbstractCentralWidget::shouldDisplayPrintingDialog()
{
    // The state starts at 0, so a page activated before the first status shows no dialog. On an
    // active page that allows it, 39 or 41 opens the dialog, and a following 40 closes it.
    return _active && canDisplayPrintingDialog() && NuvPrintTool::hasPrintingDialog() &&
           (_minorState == kMinorPrintingRunning || _minorState == kMinorHeating);
}

void AbstractCentralWidget::displayPrintingDialog()
{
    if (_printingDialog != nullptr) {
        return;
    }
    _printingDialog = new WindowedDialog(this, false, false, false, false);
    // Changing the flags of a window hides it, so this comes before display().
    _printingDialog->setWindowFlags(_printingDialog->windowFlags() | Qt::Dialog);
    _printingDialog->setModal(false);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, nullptr);
    _progressWidget->setWaitText("Printing in progress, please wait.");
    _printingDialog->addWidget(_progressWidget);
    _printingDialog->display();
}

void AbstractCentralWidget::closePrintingDialog()
{
    if (_printingDialog == nullptr) {
        return;
    }
    _printingDialog->close();
    // Both objects are released from the event loop, not inside this call. Clearing the pointers
    // right away lets the next displayPrintingDialog build a new pair.
    _progressWidget->deleteLater();
    _printingDialog->deleteLater();
    _progressWidget = nullptr;
    _printingDialog = nullptr;
}

void AbstractCentralWidget::GetStatusInfos(const GenericInfos& infos)
{
    // Infos of another type leave the last known state in place.
    if (const auto* status = dynamic_cast<const StatusInfos*>(&infos)) {
        _minorState = status->_minorState;
    }
    applyPrintingDialogRule();
}

void AbstractCentralWidget::applyPrintingDialogRule()
{
    if (shouldDisplayPrintingDialog()) {
        displayPrintingDialog();
    } else {
        closePrintingDialog();
    }
}
