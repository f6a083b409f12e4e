#include "RewriteEraseWizard.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "PreparePrinter.h"

#include <nuvcommon/NuvProgressWidget.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

const char* const kMessage =
    "The rewrite erasing operation is only applied to the front side of the card.\nErasing speed and "
    "temperature applied are the ones set in the rewrite settings menu.";

// The current value of an integer setting, when the delivery carries one.
bool currentIntValue(const GenericInfos& infos, int& value)
{
    const auto* setting = dynamic_cast<const IntSettingInfos*>(&infos);
    if (setting == nullptr || !setting->_valueKnown) {
        return false;
    }
    value = setting->_value;
    return true;
}

QString knownText(bool known, int value)
{
    return known ? QString::number(value) : QStringLiteral("unknown");
}

} // namespace

RewriteEraseWizard::RewriteEraseWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Rewrite erasing wizard", "", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void RewriteEraseWizard::createPages(DeviceHandler& handler)
{
    addPage(new PreparePrinter(handler));
    addPage(new ErasingRWCards(handler));
}

// --- Rewritable erasing ---------------------------------------------------------

ErasingRWCards::ErasingRWCards(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Rewritable erasing", parent)
{
    setupWidget(handler);
    translateUi();
    setInternalConnections(handler);
}

void ErasingRWCards::setInternalConnections(DeviceHandler& handler)
{
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(handler, GenericInfos::IT_CleanInfos, true);
    connectSetting(handler, GenericInfos::IT_GRwCardSettingInfos, false);
    connectSetting(handler, GenericInfos::IT_FRwErasingSpeedSettingInfos, false);
    connectSetting(handler, GenericInfos::IT_FRwErasingTemperatureSettingInfos, false);
    connectSetting(handler, GenericInfos::IT_CardInputTraySettingInfos, true);
    connectSetting(handler, GenericInfos::IT_CardOutputTraySettingInfos, true);
    connect(_spinBox, &QSpinBox::valueChanged, this, &ErasingRWCards::enableButton);
    _canErase =
        connectToCommandHandler(handler, GenericInfos::IT_SendCmdRWErase, this, &ErasingRWCards::sendCommand);
    connect(_button, &QPushButton::clicked, this, &ErasingRWCards::launchErasing);
    enableButton();
}

void ErasingRWCards::internalSetupUi(DeviceHandler& /*handler*/)
{
    const auto addRow = [this](QWidget* widget) {
        auto* row = new QHBoxLayout;
        row->addWidget(widget);
        row->addStretch();
        contentLayout()->addLayout(row);
    };
    _label = new QLabel(this);
    addRow(_label);
    _spinBox = new QSpinBox(this);
    // From 0: the count goes down to 0 when every card was erased, and 0
    // keeps the button disabled.
    _spinBox->setRange(0, kMaxCards);
    addRow(_spinBox);
    _button = new QPushButton(this);
    _button->setObjectName(QStringLiteral("settingButton"));
    addRow(_button);
    contentLayout()->addStretch();
    setMessage(InfoMessage, kMessage, true);
}

void ErasingRWCards::translateUi()
{
    GenericWizardStep::translateUi();
    const char* context = metaObject()->className();
    _label->setText(findTrad("Number of cards to erase (1-%1)", context).arg(QString::number(_maximum)));
    _button->setText(findTrad("Start erasing", context));
}

void ErasingRWCards::internalSetAsCurrentPage()
{
    // Each visit runs with the values it was given itself.
    _cardTypeKnown = false;
    _speedKnown = false;
    _temperatureKnown = false;
    emit AskStatusInfos();
    emit AskGRwCard();
    emit AskFRwErasingSpeed();
    emit AskFRwErasingTemperature();
    emit AskCleanInfos();
    emit AskCardInputTray();
    emit AskCardOutputTray();
    _spinBox->setValue(0);
    enableButton();
}

QString ErasingRWCards::cardTypeName(int cardType)
{
    switch (cardType) {
    case 0:
        return QStringLiteral("mblack");
    case 1:
        return QStringLiteral("mblue");
    default:
        return QStringLiteral("custom");
    }
}

void ErasingRWCards::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    _noRibbonToRemove = !status->doRibbonMustBeRemove();
    _feederLoaded = !status->isFeederEmpty();
    enableButton();
}

// A delivery without the current value (the first one of a setting that
// was never read carries only its default) leaves the value unknown: an
// erase with the default would ignore the printer's rewrite settings.
void ErasingRWCards::GetGRwCard(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    const auto* card = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (card != nullptr && card->_valueKnown) {
        _cardType = card->_enumValue;
        _cardTypeKnown = true;
    }
    log("GetGRwCard", QStringLiteral("cardType=") + knownText(_cardTypeKnown, _cardType));
    enableButton();
}

void ErasingRWCards::GetFRwErasingSpeed(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    if (currentIntValue(infos, _speed)) {
        _speedKnown = true;
    }
    log("GetFRwErasingSpeed", QStringLiteral("speed=") + knownText(_speedKnown, _speed));
    enableButton();
}

void ErasingRWCards::GetFRwErasingTemperature(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    if (currentIntValue(infos, _temperature)) {
        _temperatureKnown = true;
    }
    log("GetFRwErasingTemperature",
        QStringLiteral("temperature=") + knownText(_temperatureKnown, _temperature));
    enableButton();
}

void ErasingRWCards::GetCleanInfos(const GenericInfos& infos)
{
    log("GetCleanInfos");
    const auto* clean = dynamic_cast<const CleanInfos*>(&infos);
    if (clean == nullptr) {
        return;
    }
    _maximum = std::min(clean->_cardCountBeforeWarning, kMaxCards);
    // A maximum below 1 leaves no count to choose.
    _spinBox->setMaximum(std::max(_maximum, 0));
    translateUi();
}

void ErasingRWCards::GetCardInputTray(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetCardInputTray");
    (void)currentIntValue(infos, _inputTray);
}

void ErasingRWCards::GetCardOutputTray(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetCardOutputTray");
    (void)currentIntValue(infos, _outputTray);
}

void ErasingRWCards::enableButton()
{
    // Without a command handler the erase would never come back.
    _button->setEnabled(_canErase && _noRibbonToRemove && _feederLoaded && _spinBox->value() > 0 &&
                        settingsKnown());
}

void ErasingRWCards::launchErasing()
{
    log("launchErasing", QStringLiteral("cards=%1 cardType=%2 speed=%3 temperature=%4")
                             .arg(_spinBox->value())
                             .arg(knownText(_cardTypeKnown, _cardType), knownText(_speedKnown, _speed),
                                  knownText(_temperatureKnown, _temperature)));
    if (!_button->isEnabled()) {
        return;
    }
    if (_inputTray >= 2) {
        _savedInputTray = _inputTray;
        auto* feeder = new SendCmdSetFeederInput;
        connect(feeder, &SendCmdSetFeederInput::commandResultDone, feeder, &QObject::deleteLater);
        emit sendCommand(feeder);
    } else {
        _savedInputTray = -1;
    }
    if (_outputTray >= 2) {
        _savedOutputTray = _outputTray;
        auto* output = new SendCmdSetStandardOutput;
        connect(output, &SendCmdSetStandardOutput::commandResultDone, output, &QObject::deleteLater);
        emit sendCommand(output);
    } else {
        _savedOutputTray = -1;
    }
    createAndDisplayProgress(this, true, 1, 0, 0);
    auto* command = new SendCmdRWErase;
    command->_eraseParams = cardTypeName(_cardType);
    command->_pceValue = static_cast<quint32>(_temperature);
    command->_psoValue = static_cast<quint32>(_speed);
    command->_cardCount = _spinBox->value();
    command->_running = true;
    command->_inputTray = _savedInputTray;
    command->_outputTray = _savedOutputTray;
    connect(command, &SendCmdRWErase::commandResultDone, this, &ErasingRWCards::commandResult);
    if (progressWidget() != nullptr) {
        connect(progressWidget(), &NuvProgressWidget::close, command, &SendCmdRWErase::stopErasing);
    }
    connect(command, &SendCmdRWErase::nbCardRemainingChanged, _spinBox, &QSpinBox::setValue);
    _erasing = true;
    emit sendCommand(command);
}

void ErasingRWCards::commandResult(GenericSendCmdInfos* command)
{
    log("commandResult", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    closeAndDeleteProgressDialog();
    _erasing = false;
    _actionsDone = true;
    emit allActionsDone(true);
    command->deleteLater();
}
