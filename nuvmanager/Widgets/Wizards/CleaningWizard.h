#pragma once

#include "GenericWizardWidget.h"

class SendCmdEnableBothInput;
class SendCmdEnableManualInput;

// What the advanced and the regular cleaning wizards share: the card input
// tray that the preparation page switched to the feeder, saved here and put
// back when the wizard is finished or left; Finish also tells the printer's
// handler that a cleaning ended, so its cleaning counters are read again.
// GUI thread.
class CleaningWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    // The device library's input trays that the wizards deal with.
    static constexpr int kFeederTray = 1;
    static constexpr int kManualTray = 2;
    static constexpr int kBothTray = 16;

    void reinitWizard() override;
    void wizardAborted() override;
    void wizardFinished() override;

    // A tray saved by the preparation page, to be put back.
    bool isPreviousInputCardValueInit = false;
    int previousInputCardValue = kFeederTray;

signals:
    void sendSetInputTrayManual(SendCmdEnableManualInput* command);
    void sendSetInputTrayBoth(SendCmdEnableBothInput* command);
    void cleaningFinished();

public slots:
    void hidePreviousButton();
    void setManualInputTrayResult(SendCmdEnableManualInput* command);
    void setBothInputTrayResult(SendCmdEnableBothInput* command);

protected:
    CleaningWizard(DeviceHandler& handler, const char* titleKey, const char* subtitleKey, QWidget* parent);

    // After createPages: the wizard's own command and end connections.
    void setWizardConnections(DeviceHandler& handler);

private:
    void restoreInputTray();

    bool _canSetManual = false;
    bool _canSetBoth = false;
};
