#include "GraphicalProcessing.h"

#include "DeviceHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "SettingInfos.h"

#include <nuvara/settings/AllSettings.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kHelpWidth = 480;
constexpr int kRear = 2; // GOutputTray REAR
constexpr int kSpeedMinimum = 1;
constexpr int kSpeedMaximum = 20;
constexpr int kSpeedValue = 10;

std::optional<int> decimalOf(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A row: its title (label at the bottom, spacing 8, help at the top), the
// control under it and the trailing spacing when one is given.
QWidget* titledRow(QWidget* parent, NuvQLabel* label, NuvHelpWidget* help, QWidget* control, int trailing)
{
    auto* row = new QWidget(parent);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new QHBoxLayout;
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(0);
    title->addWidget(label, 0, Qt::AlignBottom);
    title->addSpacing(8);
    title->addWidget(help, 0, Qt::AlignTop);
    title->addStretch();
    layout->addLayout(title);
    layout->addSpacing(6);
    layout->addWidget(control);
    if (trailing > 0) {
        layout->addSpacing(trailing);
    }
    return row;
}

} // namespace

const QMap<G::InfosType, int> GraphicalProcessing::_requestedSettings = {
    {G::IT_StatusInfos, 1},
    {G::IT_GOutputTraySettingInfos, 1},
    {G::IT_SpeedModeSettingInfos, 7},
    {G::IT_GCardPreloadingSettingInfos, 7},
    {G::IT_IGMonochromeSpeedSettingInfos, 15},
};

const QList<int> GraphicalProcessing::_printingModeRibbons = {0,    3,    4,    5,    10,   13,
                                                              1000, 1001, 1002, 1004, 1005, 1100};

GraphicalProcessing::GraphicalProcessing(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "GraphicalProcessing", "Print speed optimization", parent), _handler(handler),
      _ribbonHandler(handler.getRibbonHandler())
{
    _advancedOnly = 0;
    GraphicalProcessing::setupWidget();
    translateUi();
    setConnections(_requestedSettings);
    if (_preloadingCheckBox != nullptr) {
        connect(_preloadingCheckBox, &QCheckBox::stateChanged, this,
                [this](int state) { emit SetGCardPreloading(NuvVariant(state)); });
    }
    if (_monochromeSpeedSlider != nullptr) {
        connect(_monochromeSpeedSlider, &NuvSliderWidget::valueChanged, this,
                [this](int value) { emit SetIGMonochromeSpeed(NuvVariant(value)); });
    }
    if (_handler.hasSpeedMode() && _printingModeButtons != nullptr) {
        connect(_printingModeButtons, &NuvMultiButtonWidget::buttonClicked, this,
                [this](int id) { emit SetSpeedMode(NuvVariant(id)); });
    }
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this,
                &GraphicalProcessing::ribbonConfigChanged);
    }
}

void GraphicalProcessing::setupWidget()
{
    if (_handler.hasSpeedMode()) {
        _printingModeLabel = new NuvQLabel(this, "Printing mode", "");
        _printingModeButtons = new NuvMultiButtonWidget({{0, "Standard"}, {1, "Fast"}}, this, nullptr);
        _printingModeButtons->setObjectName(QStringLiteral("printingModeMultiButton"));
        _printingModeHelp = new NuvHelpWidget(
            {"Optimises card production flow:\n- Standard: Good balance between printing time and quality "
             "(default setting).\n- Fast: Reduced and optimised printing time, but potential impact on "
             "printing quality."},
            this, nullptr, kHelpWidth);
        _printingModeHelp->setToolTipName(QStringLiteral("printModeHelpInfo"));
    }
    if (_handler.isSettingSupported(G::IT_GCardPreloadingSettingInfos)) {
        _preloadingSupported = true;
        _preloadingLabel = new NuvQLabel(this, "Card pre-loading", "");
        _preloadingCheckBox = new QCheckBox(this);
        _preloadingCheckBox->setObjectName(QStringLiteral("cardPreLoadCheckBox"));
        _preloadingHelp = new NuvHelpWidget(
            {"Optimises printing time by pre-loading cards in the printer once the previous one is printed."},
            this, nullptr, kHelpWidth);
        _preloadingHelp->setToolTipName(QStringLiteral("cardPreLoadHelpInfo"));
    }
    if (_handler.isSettingSupported(G::IT_IGMonochromeSpeedSettingInfos)) {
        _monochromeSpeedLabel = new NuvQLabel(this, "Monochrome print speed", "");
        _monochromeSpeedSlider =
            new NuvSliderWidget(NuvSliderWidget::Speed, kSpeedMinimum, kSpeedMaximum, kSpeedValue, this);
        _monochromeSpeedSlider->setObjectName(QStringLiteral("monochromePrintSpeedSlider"));
        _monochromeSpeedHelp =
            new NuvHelpWidget({"Optimises printing time by adjusting print speed (monochrome ribbons only)."},
                              this, nullptr, kHelpWidth);
        // The model's range and default; a definition without a minimum
        // and a maximum in decimal keeps the built range.
        const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(_handler.getModel());
        const auto entry = table.find(NUVSETTINGS_KEY_IGMonochromeSpeed);
        if (entry != table.end() && entry->second.GetAllowedValues().size() == 2) {
            const std::optional<int> minimum = decimalOf(entry->second.GetAllowedValues()[0]);
            const std::optional<int> maximum = decimalOf(entry->second.GetAllowedValues()[1]);
            if (minimum && maximum && *minimum <= *maximum) {
                _monochromeSpeedSlider->setValues(*minimum, *maximum, entry->second.GetDefaultIntValue());
            }
        }
    }

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (_printingModeLabel != nullptr && _printingModeButtons != nullptr && _printingModeHelp != nullptr) {
        _printingModeRow = titledRow(this, _printingModeLabel, _printingModeHelp, _printingModeButtons, 12);
        column->addWidget(_printingModeRow);
    }
    if (_preloadingLabel != nullptr && _preloadingCheckBox != nullptr && _preloadingHelp != nullptr) {
        _preloadingRow = titledRow(this, _preloadingLabel, _preloadingHelp, _preloadingCheckBox, 12);
        column->addWidget(_preloadingRow);
    }
    if (_monochromeSpeedLabel != nullptr && _monochromeSpeedSlider != nullptr &&
        _monochromeSpeedHelp != nullptr) {
        _monochromeSpeedRow =
            titledRow(this, _monochromeSpeedLabel, _monochromeSpeedHelp, _monochromeSpeedSlider, 0);
        column->addWidget(_monochromeSpeedRow);
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void GraphicalProcessing::translateUi()
{
    if (_preloadingCheckBox != nullptr) {
        _preloadingCheckBox->setText(tr("Enable automatic card preloading"));
    }
}

void GraphicalProcessing::ribbonConfigChanged()
{
    if (_ribbonHandler == nullptr) {
        return;
    }
    const RibbonReal* ribbon = _ribbonHandler->getCurrentRibbon();
    if (ribbon == nullptr) {
        return;
    }
    const RibbonConfig* config = _ribbonHandler->getCurrentRibbonConfig();
    const int type = config != nullptr ? static_cast<int>(config->getRibbonType()) : -1;
    _monochromeRibbon = !ribbon->_isColor;
    _holoRibbon = type == nuvara::Ribbon::HOLO;
    _directRewriteMode = _ribbonHandler->isRWMode() && !_handler.isRetransfer();
    displayAccordingly();
    if (_printingModeLabel != nullptr && _printingModeButtons != nullptr && _printingModeHelp != nullptr) {
        const bool shown = _printingModeRibbons.contains(type);
        _printingModeLabel->setVisible(shown);
        _printingModeButtons->setVisible(shown);
        _printingModeHelp->setVisible(shown);
    }
}

void GraphicalProcessing::displayAccordingly()
{
    const bool advanced = _advancedMode;
    if (_printingModeRow != nullptr) {
        _printingModeRow->setVisible(!_directRewriteMode);
    }
    if (_monochromeSpeedRow != nullptr) {
        _monochromeSpeedRow->setVisible(_monochromeRibbon && !_directRewriteMode && advanced && !_holoRibbon);
    }
    if (_preloadingRow != nullptr) {
        _preloadingRow->setVisible(_preloadingSupported && advanced);
    }
    if (titleSection() != nullptr) {
        const bool byMode = _directRewriteMode
                                ? _handler.isSettingSupported(G::IT_GCardPreloadingSettingInfos)
                                : _handler.hasSpeedMode();
        titleSection()->setVisible(byMode || (_monochromeRibbon && !_directRewriteMode && advanced));
    }
}

void GraphicalProcessing::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    displayAccordingly();
}

void GraphicalProcessing::setPreLoadEnable(bool enable)
{
    if (_preloadingCheckBox == nullptr) {
        return;
    }
    if (!enable) {
        _preloadingCheckBox->setChecked(false);
    }
    _preloadingCheckBox->setEnabled(enable);
    _preloadingLabel->setEnabled(enable);
}

void GraphicalProcessing::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    const bool on = !status->isPrinterOFF();
    if (_printingModeButtons != nullptr) {
        _printingModeButtons->setEnabled(on);
    }
    if (_printingModeLabel != nullptr) {
        _printingModeLabel->setEnabled(on);
    }
}

void GraphicalProcessing::GetSpeedMode(const GenericInfos& infos)
{
    const auto* mode = dynamic_cast<const IntSettingInfos*>(&infos);
    if (_printingModeButtons == nullptr || mode == nullptr || !mode->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(_printingModeButtons);
    if (QAbstractButton* button = _printingModeButtons->buttonGroup()->button(mode->_value)) {
        button->setChecked(true);
    }
}

void GraphicalProcessing::GetGOutputTray(const GenericInfos& infos)
{
    const auto* tray = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (!_preloadingSupported || _preloadingCheckBox == nullptr || tray == nullptr || !tray->_valueKnown) {
        return;
    }
    const bool rear = tray->_enumValue == kRear;
    if (!rear && _preloadingCheckBox->isChecked()) {
        // Pre-loading needs the reject box: it is switched off on the
        // printer (signals live, this writes).
        _preloadingCheckBox->setChecked(false);
    }
    _preloadingCheckBox->setEnabled(rear);
    _preloadingLabel->setEnabled(rear);
}

void GraphicalProcessing::GetGCardPreloading(const GenericInfos& infos)
{
    const auto* preloading = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (_preloadingCheckBox == nullptr || preloading == nullptr || !preloading->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(_preloadingCheckBox);
    _preloadingCheckBox->setChecked(preloading->_value);
}

void GraphicalProcessing::GetIGMonochromeSpeed(const GenericInfos& infos)
{
    const auto* speed = dynamic_cast<const IntSettingInfos*>(&infos);
    if (_monochromeSpeedSlider == nullptr || speed == nullptr || !speed->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(_monochromeSpeedSlider);
    _monochromeSpeedSlider->setValue(speed->_value);
}
