#pragma once

#include "GenericWizardStep.h"

class GenericSendCmdInfos;
class ImagePane;
class SendCmdSetFeederInput;

// The installation pages of the magnetic encoder wizard, between the
// operation choice and the adjustment: printer off, encoder, flywheel,
// printer connected again, feeder emptied and selected as the card input.
// Two mechanics: printers whose magnetic station sits behind two gears
// (DeviceHandler::hasMagStationGears) and printers whose cover is opened
// and ribbon taken out. Each page reacts to printer data only while
// current. GUI thread.

// "Preparing the printer": Next once a status reads the printer as off.
class PreparePrinterOff : public GenericWizardStep
{
    Q_OBJECT

public:
    PreparePrinterOff(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    ImagePane* pane() const { return _pane; }

    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _pane = nullptr;
};

// "Installation of the encoder": pictures only, Next at once. In the cover
// variant the printing mode chooses the first picture (the ribbon taken
// out, or for rewritable printing the cover opened alone).
class MagEncoderInstalation : public GenericWizardStep
{
    Q_OBJECT

public:
    MagEncoderInstalation(DeviceHandler& handler, QWidget* parent = nullptr);

    // In the table's order.
    const QList<ImagePane*>& panes() const { return _panes; }

    void GetGPrintingMode(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    bool _gears = false;
    QList<ImagePane*> _panes;
};

// "Installation of the flywheel": pictures and instructions, Next at once.
class FlywheelInstalation : public GenericWizardStep
{
    Q_OBJECT

public:
    FlywheelInstalation(DeviceHandler& handler, QWidget* parent = nullptr);

    const QList<ImagePane*>& panes() const { return _panes; }

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    QList<ImagePane*> _panes;
};

// "Connecting the printer": Next once the printer is on and, in the cover
// variant, a ribbon is seen (in rewrite mode: the printer asks for its
// removal).
class ConnectPrinter : public GenericWizardStep
{
    Q_OBJECT

public:
    ConnectPrinter(DeviceHandler& handler, QWidget* parent = nullptr);

    // The last status read while current showed the printer on.
    bool printerOn() const { return _printerOn; }
    ImagePane* connectionPane() const { return _connectionPane; }
    // Null in the gears variant.
    ImagePane* ribbonPane() const { return _ribbonPane; }

    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    bool _rewriteMode = false;
    bool _printerOn = false;
    ImagePane* _connectionPane = nullptr;
    ImagePane* _ribbonPane = nullptr;
};

// "Removing the cards": switches the card input to the feeder and enables
// Next once the input reads FEEDER and the feeder is empty; Next hands the
// tray to put back to the adjustment page. The feeder command goes at most
// once per visit: a printer that keeps another tray is not sent it again
// after every answer.
class RemoveCards : public GenericWizardStep
{
    Q_OBJECT

public:
    RemoveCards(DeviceHandler& handler, QWidget* parent = nullptr);

    ImagePane* pane() const { return _pane; }
    int lastTray() const { return _lastTray; }
    // -1: nothing to put back.
    int trayToRestore() const { return _trayToRestore; }

    void GetStatusInfos(const GenericInfos& infos) override;
    void GetCardInputTray(const GenericInfos& infos) override;

signals:
    void sendCommand(GenericSendCmdInfos* command);

public slots:
    void skipInstallationSteps(bool skip);
    void commandResult(SendCmdSetFeederInput* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    void checkNextStepCondtions();

    const bool _hasFeeder;
    int _lastTray = -1;
    int _trayToRestore = -1;
    bool _statusKnown = false;
    bool _feederEmpty = false;
    // The command reaches the printer (a not-cached handler exists).
    bool _canSetFeeder = false;
    bool _feederCommandSent = false;
    ImagePane* _pane = nullptr;
};
