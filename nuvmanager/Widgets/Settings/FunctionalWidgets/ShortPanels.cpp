/*
 * Controls how short-panel printing picks its starting dot, and decides for itself when the block
 * is visible. Operator input goes out through the mode buttons and the spin box; printer values
 * come in through the Get slots, which mute the control they update. Visibility is settled in
 * ribbonConfigChanged, reached from the ribbon handler, from the retry timer and from a switch of
 * the advanced display. The first-dot row has its own visibility, which follows the mode. The mode
 * and shift controls may be absent, so the methods that use them check for null.
 */
#include "ShortPanels.h"

#include "ClockedSpinBox.h"
#include "DeviceHandler.h"
#include "ManagerTimer.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <InfosClasses.h>

#include <chrono>

using G = GenericInfos;

namespace {

constexpr std::chrono::milliseconds kRibbonRetry{200};
constexpr int kSettleMs = 1000;
// The mode whose button reads "Customized", the one that needs a first dot from the operator.
constexpr int kCustom = 1;
// Wide enough for a shift across the whole card at the printers' resolutions.
constexpr int kMaximumShift = 9999;

} // namespace

const QMap<G::InfosType, int> ShortPanels::_requestedSettings = {
    {G::IT_GShortPanelManagementSettingInfos, 7},
    {G::IT_IShortPanelShiftSettingInfos, 7},
};
const QMap<int, const char*> ShortPanels::trad_shortPanelModes = {
    {0, "Automatic"},
    {1, "Customized"},
    {2, "Disabled"},
};

ShortPanels::ShortPanels(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle",
                       parent),
      _handler(handler), _ribbonHandler(handler.getRibbonHandler())
{
    _advancedOnly = 1;
    // The title was translated while the object was still a FunctionalWidget.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    ShortPanels::setupWidget();
    ShortPanels::translateUi();
    setConnections(_requestedSettings);
    // The timer is created here but not started; ribbonConfigChanged starts it when it finds no
    // usable configuration. It must exist before that method first runs, because both of its
    // branches use it.
    _retry = new ManagerTimer(this);
    _retry->setInterval(kRibbonRetry);
    connect(_retry, &ManagerTimer::timeout, this, &ShortPanels::ribbonConfigChanged);
    // The controls are null when the printer does not support the mode setting, hence the checks
    // before connecting.
    if (_modeButtons != nullptr) {
        connect(_modeButtons, &NuvMultiButtonWidget::buttonClicked, this,
                &ShortPanels::onShortPanelModeChange);
    }
    if (_shiftSpinBox != nullptr) {
        connect(_shiftSpinBox, &NuvQSpinBox::timedValueChanged, this,
                [this](int shift) { emit SetIShortPanelShift(NuvVariant(shift)); });
    }
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &ShortPanels::ribbonConfigChanged);
    }
}

void ShortPanels::setupWidget()
{
    // Support for the mode setting alone decides whether the block gets any controls; the shift
    // box is built or left out together with the mode buttons.
    if (_handler.isSettingSupported(G::IT_GShortPanelManagementSettingInfos)) {
        _modeLabel = new NuvQLabel(this, "Short panels application mode", "");
        _modeHelp = new NuvHelpWidget(
            {"Defines the application of colour panels:\n- Automatic: Used to print as soon as a coloured "
             "dot "
             "is detected, even if it is not visible to the naked eye.\n- Custom: Used to print from a "
             "user-defined starting dot.\n- Disabled: Used to print from the start of the card."},
            this, nullptr, 480);
        _firstDotLabel = new NuvQLabel(this, "First color dot", "");
        _shiftSpinBox = new ClockedSpinBox(kSettleMs, this);
        _shiftSpinBox->setObjectName(QStringLiteral("shortPanelShiftSpinBox"));
        _shiftSpinBox->setRange(0, kMaximumShift);
        _pixelsLabel = new NuvQLabel(this, "pixels", "");
        _modeButtons = NuvMultiButtonWidget::createFromAllowedValues(
            GShortPanelManagementSettingInfos().getListAllowedValues(&_handler), trad_shortPanelModes, this);
        _modeButtons->setObjectName(QStringLiteral("shortPanelModeMultiButton"));

        auto* titleRow = new QHBoxLayout();
        titleRow->setContentsMargins(0, 0, 0, 0);
        titleRow->setSpacing(0);
        titleRow->addWidget(_modeLabel, 0, Qt::AlignBottom);
        titleRow->addSpacing(8);
        titleRow->addWidget(_modeHelp, 0, Qt::AlignTop);
        titleRow->addStretch();

        auto* controlRow = new QHBoxLayout();
        controlRow->setContentsMargins(0, 0, 0, 0);
        controlRow->setSpacing(0);
        controlRow->addWidget(_modeButtons);
        controlRow->addSpacing(16);
        controlRow->addWidget(_firstDotLabel);
        controlRow->addSpacing(6);
        controlRow->addWidget(_shiftSpinBox);
        controlRow->addSpacing(8);
        controlRow->addWidget(_pixelsLabel);
        controlRow->addStretch();

        auto* column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addLayout(titleRow);
        column->addSpacing(8);
        column->addLayout(controlRow);
        mainLayout()->addLayout(column);
        mainLayout()->addSpacing(20);
        // No mode is known yet, and -1 matches none, so the first-dot row starts hidden.
        setFirstColoredpixelVisibility(-1);
    }
    mainLayout()->addStretch(1);
}

void ShortPanels::setFirstColoredpixelVisibility(int mode)
{
    // One check covers the whole row, since setupWidget creates the spin box and both labels
    // together.
    if (_shiftSpinBox == nullptr) {
        return;
    }
    const bool custom = mode == kCustom;
    _firstDotLabel->setVisible(custom);
    _shiftSpinBox->setVisible(custom);
    _pixelsLabel->setVisible(custom);
}

// The row follows the click at once and does not wait for the printer to report the new mode.
void ShortPanels::onShortPanelModeChange(int id)
{
    emit SetGShortPanelManagement(NuvVariant(id));
    setFirstColoredpixelVisibility(id);
}

void ShortPanels::ribbonConfigChanged()
{
    // The handler is held in a QPointer, so one that has been destroyed reads as null and is
    // treated like a missing configuration. A ribbon type of -1 counts as unknown too: the block
    // hides and the timer calls this method again.
    RibbonConfig* config = _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config == nullptr || config->getRibbonType() == -1) {
        hide();
        // One chain: a new start replaces the pending look.
        _retry->start();
        return;
    }
    _retry->stop();
    // Both conditions are needed: a short-panel ribbon in the basic display stays hidden, as does
    // an ordinary ribbon in the advanced one.
    setVisible(config->isShort() && _advancedMode);
    // checkedId() is -1 while no button is checked, which keeps the first-dot row hidden.
    setFirstColoredpixelVisibility(_modeButtons != nullptr ? _modeButtons->buttonGroup()->checkedId() : -1);
}

// The ribbon check runs after the base class, so it has the last word on whether the block is
// visible.
void ShortPanels::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    ribbonConfigChanged();
}

void ShortPanels::GetGShortPanelManagement(const GenericInfos& infos)
{
    if (_modeButtons == nullptr) {
        return;
    }
    const QSignalBlocker quiet(_modeButtons);
    // The cast is unchecked: the slot must be given an EnumSettingInfos.
    const int mode = static_cast<const EnumSettingInfos&>(infos)._enumValue;
    if (QAbstractButton* button = _modeButtons->buttonGroup()->button(mode)) {
        button->setChecked(true);
    }
    // Done explicitly because the muted buttons do not trigger onShortPanelModeChange.
    setFirstColoredpixelVisibility(mode);
}

void ShortPanels::GetIShortPanelShift(const GenericInfos& infos)
{
    if (_shiftSpinBox == nullptr) {
        return;
    }
    const QSignalBlocker quiet(_shiftSpinBox);
    bool ok = false;
    // The shift arrives as text and is read as decimal after trimming: " 120 " gives 120, while
    // empty or non-numeric text gives 0.
    const int shift = static_cast<const StringSettingInfos&>(infos)._value.trimmed().toInt(&ok, 10);
    _shiftSpinBox->setValue(ok ? shift : 0);
}
