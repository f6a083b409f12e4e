/*
 * Shows one printer setting as a check box with a help button beside it. A delivered
 * synchronization value sets the tick, while printing mode and status deliveries affect only
 * whether the box is enabled. A toggle by the operator leaves as SetRibbonSynchronization. The box
 * must be created before the translation and the connections, which use it directly.
 */
#include "RibbonSynchronization.h"

#include "DeviceHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kHelpWidth = 480;
constexpr int kRibbonPrinting = 0;

} // namespace

const QMap<G::InfosType, int> RibbonSynchronization::_requestedSettings = {
    {G::IT_RibbonSynchronizationSettingInfos, 7},
    {G::IT_GPrintingModeSettingInfos, 1},
    {G::IT_StatusInfos, 1},
};

RibbonSynchronization::RibbonSynchronization(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "RibbonSynchronization", "Ribbon synchronization", parent)
{
    _advancedOnly = 1;
    RibbonSynchronization::setupWidget();
    RibbonSynchronization::translateUi();
    setConnections(_requestedSettings);
    // toggled also fires when the tick is changed from code, which is why GetRibbonSynchronization
    // blocks the box's signals while it sets the tick.
    connect(_checkBox, &QCheckBox::toggled, this,
            [this](bool on) { emit SetRibbonSynchronization(NuvVariant(on)); });
}

void RibbonSynchronization::setupWidget()
{
    _checkBox = new NuvQCheckBox(this, "Automatic ribbon synchronization");
    _help =
        new NuvHelpWidget({"Disabling automatic ribbon synchronization can affect and deteriorate printing "
                           "quality. However, you can reactivate the automatic sychronization of the ribbon "
                           "at any time."},
                          this, nullptr, kHelpWidth);
    QBoxLayout* main = mainLayout();
    main->addSpacing(4);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_checkBox);
    row->addSpacing(8);
    row->addWidget(_help);
    // Takes the spare width, keeping the box and its help together on the left.
    row->addStretch();
    main->addLayout(row);
}

void RibbonSynchronization::translateUi()
{
    _checkBox->translateUi();
}

void RibbonSynchronization::GetRibbonSynchronization(const GenericInfos& infos)
{
    const auto* setting = qobject_cast<const IntSettingInfos*>(&infos);
    // A delivery of another class, or one without a known value, leaves the tick as it was.
    if (setting == nullptr || !setting->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(_checkBox);
    // Only 1 ticks the box; any other value clears it.
    _checkBox->setChecked(setting->_value == 1);
}

void RibbonSynchronization::GetGPrintingMode(const GenericInfos& infos)
{
    const auto* setting = qobject_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr || !setting->_valueKnown) {
        return;
    }
    _checkBox->setEnabled(setting->_enumValue == kRibbonPrinting);
}

void RibbonSynchronization::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _checkBox->setEnabled(!status->isPrinterOFF() && !status->hasNoRibbon());
}
