/*
 * Puts the printer's card input tray back when a cleaning wizard ends, whether finished or left.
 * The preparation page fills the saved tray and its flag; restoreInputTray consumes them and sends
 * at most one command, whose answer slot logs the result and releases it. setWizardConnections
 * must run first, since it records which commands have a handler to answer them.
 */
#include "CleaningWizard.h"

#include "CommandLink.h"
#include "InfosClasses.h"

#include <QPushButton>

CleaningWizard::CleaningWizard(DeviceHandler& handler, const char* titleKey, const char* subtitleKey,
                               QWidget* parent)
    : GenericWizardWidget(handler, titleKey, subtitleKey, parent)
{
}

void CleaningWizard::setWizardConnections(DeviceHandler& handler)
{
    // The two handlers are looked up separately, so a printer may support one restore and not the
    // other.
    _canSetManual = connectToCommandHandler(handler, GenericInfos::IT_SendCmdEnableManualInput, this,
                                            &CleaningWizard::sendSetInputTrayManual);
    _canSetBoth = connectToCommandHandler(handler, GenericInfos::IT_SendCmdEnableBothInput, this,
                                          &CleaningWizard::sendSetInputTrayBoth);
    connect(this, &CleaningWizard::cleaningFinished, &handler, &DeviceHandler::onWizardCleanFinished);
}

void CleaningWizard::hidePreviousButton()
{
    backButton()->setVisible(false);
}

void CleaningWizard::reinitWizard()
{
    GenericWizardWidget::reinitWizard();
    // Only the flag is cleared: the tray value has no meaning while it is false.
    isPreviousInputCardValueInit = false;
}

void CleaningWizard::wizardAborted()
{
    log("wizardAborted", QStringLiteral("isPreviousInputCardValueInit=%1")
                             .arg(isPreviousInputCardValueInit ? "true" : "false"));
    restoreInputTray();
}

void CleaningWizard::wizardFinished()
{
    log("wizardFinished", QStringLiteral("isPreviousInputCardValueInit=%1")
                              .arg(isPreviousInputCardValueInit ? "true" : "false"));
    // The tray command is emitted before the end of the cleaning is announced.
    restoreInputTray();
    emit cleaningFinished();
}

void CleaningWizard::restoreInputTray()
{
    if (!isPreviousInputCardValueInit) {
        return;
    }
    // Sent once per run: the frame reinitialises the wizard next, which
    // clears the saved tray.
    isPreviousInputCardValueInit = false;
    // Tray 2 goes back through the manual command and tray 16 through the one for both inputs. Any
    // other value, or a missing handler, sends nothing, and the flag is cleared all the same.
    if (previousInputCardValue == kManualTray && _canSetManual) {
        auto* command = new SendCmdEnableManualInput;
        command->_inputTray = kManualTray;
        connect(command, &SendCmdEnableManualInput::commandResultDone, this,
                &CleaningWizard::setManualInputTrayResult);
        emit sendSetInputTrayManual(command);
    } else if (previousInputCardValue == kBothTray && _canSetBoth) {
        auto* command = new SendCmdEnableBothInput;
        command->_inputTray = kBothTray;
        connect(command, &SendCmdEnableBothInput::commandResultDone, this,
                &CleaningWizard::setBothInputTrayResult);
        emit sendSetInputTrayBoth(command);
    }
}

void CleaningWizard::setManualInputTrayResult(SendCmdEnableManualInput* command)
{
    log("setManualInputTrayResult", commandResultText(command));
    if (command != nullptr) {
        command->deleteLater();
    }
}

void CleaningWizard::setBothInputTrayResult(SendCmdEnableBothInput* command)
{
    log("setBothInputTrayResult", commandResultText(command));
    if (command != nullptr) {
        // Deferred, because the command being released is the sender of the signal that led here.
        command->deleteLater();
    }
}
