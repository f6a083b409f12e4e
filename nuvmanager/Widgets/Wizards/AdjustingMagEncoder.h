#pragma once

#include "GenericWizardStep.h"

class GenericSendCmdInfos;
class ImagePane;
class NuvQLabel;
class SendCmdAdjustMagEncod;
class SendCmdSetManualFeederInput;

// The last page of the magnetic encoder wizard: once the printer reports
// the adjustment card, the adjustment runs once on it; success shows that
// the encoder is correctly installed and enables Finish, a failure waits
// for the next card, one reported after the failed run's card was seen
// gone. On the Brisca family the card goes into the manual feeder, which
// the page selects itself; elsewhere the remove-cards page hands over the
// input tray to put back after the adjustment. GUI thread.
class AdjustingMagEncoder : public GenericWizardStep
{
    Q_OBJECT

public:
    AdjustingMagEncoder(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    // -1: nothing to put back.
    void setInputToRestore(int tray);
    int inputToRestore() const { return _inputToRestore; }
    // The tray this page found on the Brisca family (-1: none).
    int trayToRestore() const { return _trayToRestore; }
    bool cardPresent() const { return _cardPresent; }
    bool adjustmentFinished() const { return _adjustmentFinished; }
    bool commandPending() const { return _commandPending; }

    ImagePane* cardPane() const { return _cardPane; }
    ImagePane* removeRibbonPane() const { return _removeRibbonPane; }
    QWidget* instructions() const { return _instructions; }
    QWidget* result() const { return _result; }

    void GetStatusInfos(const GenericInfos& infos) override;
    void GetCardInputTray(const GenericInfos& infos) override;

signals:
    void sendCmdSetManualFeederInput(SendCmdSetManualFeederInput* command);
    void sendCmdAdjustMagEncod(SendCmdAdjustMagEncod* command);

public slots:
    void skipInstallationSteps(bool skip);
    void adjustEncoder();
    void commandResultSetManualFeederInput(SendCmdSetManualFeederInput* command);
    void commandResultAdjustMagEncod(SendCmdAdjustMagEncod* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    const bool _brisca;
    const bool _gears;
    bool _cardPresent = false;
    bool _adjustmentFinished = false;
    bool _commandPending = false;
    // False from a run's start until a status shows its card gone or the
    // run succeeds: the card of a failed run is no next card.
    bool _runCardGone = true;
    bool _rewriteMode = false;
    // The commands reach the printer (not-cached handlers exist).
    bool _canAdjust = false;
    bool _canSetManualInput = false;
    int _inputToRestore = -1;
    int _lastTray = -1;
    int _trayToRestore = -1;
    QWidget* _instructions = nullptr;
    QWidget* _result = nullptr;
    ImagePane* _cardPane = nullptr;
    ImagePane* _removeRibbonPane = nullptr;
};
