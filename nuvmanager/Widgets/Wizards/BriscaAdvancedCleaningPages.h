#pragma once

#include "CardCleaningStep.h"

class ImagePane;
class SendCmdFeederCleaning;
class SendCmdSetFeederInput;
class SendCmdTCardCleaning;

// The pages that only the Brisca family's advanced cleaning has. GUI thread.

// The step "Preparing printer for cleaning": the feeder emptied and closed;
// a printer on another input tray is switched to its feeder, once per visit,
// and the tray it had is kept until the T-shaped card's cleaning has set it
// back (or the wizard puts it back at Exit).
class PrepareForCleaningBrisca : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kFeederTray = 1;
    static constexpr int kNoTray = -1;

    PrepareForCleaningBrisca(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    int trayToRestore() const { return _trayToRestore; }
    // The tray was put back (or the wizard starts a new run): nothing to keep.
    void clearTrayToRestore() { _trayToRestore = kNoTray; }

    void GetStatusInfos(const GenericInfos& infos) override;
    void GetCardInputTray(const GenericInfos& infos) override;

signals:
    void sendCommand(GenericSendCmdInfos* command);
    void sendInputToRestore(int tray);

public slots:
    void commandResult(SendCmdSetFeederInput* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    bool _canSend = false;
    bool _sentThisVisit = false;
    int _trayToRestore = kNoTray;
    ImagePane* _panes[3] = {};
};

// The step "T-shaped cleaning card": the card seen (in the rear receptacle,
// or with a laminator at the front slot) starts "Scp;t card", which sets the
// saved input tray back after the printer's "OK"; Next once the card is out.
class TShapedCardCleaningBrisca : public CardCleaningStep
{
    Q_OBJECT

public:
    TShapedCardCleaningBrisca(DeviceHandler& handler, QWidget* parent = nullptr);

    int trayToRestore() const { return _trayToRestore; }
    ImagePane* insertPane() const { return _insertPane; }

    void GetStatusInfos(const GenericInfos& infos) override;

signals:
    // The cleaning succeeded: its command has set the saved tray back.
    void trayRestored();

public slots:
    void GetInputToRestore(int tray) { _trayToRestore = tray; }
    void switchToBeforeState() override;
    void launchCleaning() override;
    void switchToAfterState() override;
    void commandResult(SendCmdTCardCleaning* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    QString _code;
    bool _cleaningDone = false;
    int _trayToRestore = PrepareForCleaningBrisca::kNoTray;
    ImagePane* _cardPane = nullptr;
    ImagePane* _insertPane = nullptr;
    ImagePane* _removePane = nullptr;
};

// The step "Loader roller cleaning" (printers with a laminator): the feeder
// door opened starts "Scp;feeder"; Next once the door is closed again.
class CleaningFeederRoller : public CardCleaningStep
{
    Q_OBJECT

public:
    CleaningFeederRoller(DeviceHandler& handler, QWidget* parent = nullptr);

    void GetStatusInfos(const GenericInfos& infos) override;

public slots:
    void switchToBeforeState() override;
    void launchCleaning() override;
    void switchToAfterState() override;
    void commandResult(SendCmdFeederCleaning* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    bool _cleaningDone = false;
    ImagePane* _rollerPane = nullptr;
    ImagePane* _closePane = nullptr;
};
