/*
 * Ties one check box to the printer's GUvPremium setting, in both directions. A value from the
 * printer arrives in GetGUvPremium, which sets the box with its signals blocked; a click runs the
 * lambda of the constructor, which emits SetGUvPremium. Apart from that, checkRibbonConf enables
 * or greys the box from the current ribbon configuration, at construction and at each
 * onConfigChanged.
 */
#include "UvOptimization.h"

#include "DeviceHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>

using G = GenericInfos;

namespace {

// The setting counts backwards: 0 is on and 1 is off, so a received 0 ticks the box and a cleared
// box sends 1.
constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr int kHelpWidth = 480;

} // namespace

const char* const UvOptimization::trad_titleUvOptimization =
    "QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title";

const QMap<G::InfosType, int> UvOptimization::_requestedSettings = {
    {G::IT_GUvPremiumSettingInfos, 7},
};

UvOptimization::UvOptimization(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "UvOptimization", trad_titleUvOptimization, parent),
      _ribbonHandler(handler.getRibbonHandler())
{
    _advancedOnly = 1;
    setLineVisible(true);
    UvOptimization::setupWidget();
    // The title section shows its key until it is translated.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    translateUi();
    setConnections(_requestedSettings);
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &UvOptimization::checkRibbonConf);
    }
    connect(_premiumCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetGUvPremium(NuvVariant(state == Qt::Checked ? kOn : kOff)); });
    // The signal reports later changes only, so the configuration already in force is read once
    // here.
    checkRibbonConf();
}

void UvOptimization::setupWidget()
{
    _premiumCheckBox =
        new NuvQCheckBox(this, "QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl");
    _premiumCheckBox->setObjectName(QStringLiteral("uvPremiumCheckBox"));
    _premiumHelp = new NuvHelpWidget(
        {"QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip"}, this, nullptr, kHelpWidth);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_premiumCheckBox);
    row->addSpacing(12);
    row->addWidget(_premiumHelp);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void UvOptimization::checkRibbonConf()
{
    // _ribbonHandler is a QPointer and turns null if the ribbon handler is destroyed first.
    // Without a configuration the box keeps the access it had.
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config != nullptr) {
        _premiumCheckBox->setEnabled(int(config->_configType) != kConfigYmcFk);
    }
}

void UvOptimization::GetGUvPremium(const GenericInfos& infos)
{
    const auto* premium = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (premium == nullptr || !premium->_valueKnown) {
        return;
    }
    // Without the blocker, setChecked would raise stateChanged and the lambda would send the
    // printer its own value back.
    const QSignalBlocker blocker(_premiumCheckBox);
    _premiumCheckBox->setChecked(premium->_enumValue == kOn);
}
