#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

class GenericSendCmdInfos;
class QLabel;
class QPushButton;
class QSpinBox;

// The rewritable card erase wizard: the front of rewritable cards from the
// feeder is erased with the card type, erasing speed and erasing
// temperature of the printer's rewrite settings. Finish and Exit send
// nothing. GUI thread.
class RewriteEraseWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    RewriteEraseWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("RewriteEraseWizard"); }
    void createPages(DeviceHandler& handler) override;
};

// The step "Rewritable erasing": the count (at most 99, never more than the
// cards left before the advised cleaning) and "Start erasing". The trays
// are switched to the feeder and the standard output when set otherwise,
// then one erase command erases the cards one by one while the spin box
// counts down; Cancel in the busy dialog stops it after the card in
// progress, and the command puts the trays back.
//
// The card type, speed and temperature are taken only from deliveries that
// carry the setting's current value (a first delivery may carry only its
// default), asked afresh at every entry: Start stays disabled until all
// three came.
class ErasingRWCards : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kMaxCards = 99;

    ErasingRWCards(DeviceHandler& handler, QWidget* parent = nullptr);

    QLabel* label() const { return _label; }
    QSpinBox* spinBox() const { return _spinBox; }
    QPushButton* startButton() const { return _button; }
    int maximum() const { return _maximum; }
    bool erasing() const { return _erasing; }
    // -1 until a delivery carried the current value.
    int cardType() const { return _cardTypeKnown ? _cardType : -1; }
    int erasingSpeed() const { return _speedKnown ? _speed : -1; }
    int erasingTemperature() const { return _temperatureKnown ? _temperature : -1; }
    int inputTray() const { return _inputTray; }
    int outputTray() const { return _outputTray; }
    void translateUi() override;

    // The printer's text for a card type: "mblack" (0), "mblue" (1),
    // "custom" for any other.
    static QString cardTypeName(int cardType);

    void GetStatusInfos(const GenericInfos& infos) override;
    void GetGRwCard(const GenericInfos& infos) override;
    void GetFRwErasingSpeed(const GenericInfos& infos) override;
    void GetFRwErasingTemperature(const GenericInfos& infos) override;
    void GetCleanInfos(const GenericInfos& infos) override;
    void GetCardInputTray(const GenericInfos& infos) override;
    void GetCardOutputTray(const GenericInfos& infos) override;

signals:
    void sendCommand(GenericSendCmdInfos* command);

public slots:
    void enableButton();
    void launchErasing();
    void commandResult(GenericSendCmdInfos* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void setInternalConnections(DeviceHandler& handler);
    bool settingsKnown() const { return _cardTypeKnown && _speedKnown && _temperatureKnown; }

    QLabel* _label = nullptr;
    QSpinBox* _spinBox = nullptr;
    QPushButton* _button = nullptr;
    int _maximum = kMaxCards;
    int _savedInputTray = -1;
    int _inputTray = -1;
    int _savedOutputTray = -1;
    int _outputTray = -1;
    bool _noRibbonToRemove = false;
    bool _feederLoaded = false;
    int _cardType = 0;
    int _speed = 0;
    int _temperature = 0;
    bool _cardTypeKnown = false;
    bool _speedKnown = false;
    bool _temperatureKnown = false;
    bool _canErase = false;
    bool _erasing = false;
};
