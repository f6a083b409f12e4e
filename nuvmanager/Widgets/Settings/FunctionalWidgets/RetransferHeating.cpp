/*
 * Links one spin box to the pre-heat stop setting in both directions. A change of the box is
 * emitted as SetRetransfertPreHeatStop, while the printer's answer sets the limits and the value
 * with the box's signals blocked. The status only enables or disables the whole block.
 */
#include "RetransferHeating.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kSpinDelayMs = 1000;

} // namespace

const QMap<G::InfosType, int> RetransferHeating::_requestedSettings = {
    {G::IT_StatusInfos, 1},
    {G::IT_RetransfertPreHeatStopSettingInfos, 7},
    {G::IT_DuplexSettingInfos, 5},
};

RetransferHeating::RetransferHeating(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization",
                       parent)
{
    _advancedOnly = 1;
    RetransferHeating::setupWidget();
    // The title is translated here because this class's own translateUi, called next, does
    // nothing. A block without a title section is accepted.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    translateUi();
    setConnections(_requestedSettings);
    // Each step of the arrows and each edit goes out at once.
    connect(_delay, &QSpinBox::valueChanged, this,
            [this](int minutes) { emit SetRetransfertPreHeatStop(NuvVariant(minutes)); });
}

void RetransferHeating::setupWidget()
{
    _caption = new NuvQLabel(this, "Hold-to-heat time before standby", "");
    _delay = new NuvQSpinBox(kSpinDelayMs, this);
    _delay->setObjectName(QStringLiteral("retransferHeatingDelay"));
    _unit = new NuvQLabel(this, "minutes", "");
    mainLayout()->addWidget(
        createHorizontalSection(nullptr, {_caption, _delay, _unit}, 15, Qt::AlignVCenter, true));
}

void RetransferHeating::GetRetransfertPreHeatStop(const GenericInfos& infos)
{
    const auto* delay = dynamic_cast<const IntSettingInfos*>(&infos);
    if (delay == nullptr) {
        return;
    }
    // Changing a limit can itself move the value, so the signals are blocked before the limits are
    // set, not just before the value.
    const QSignalBlocker blocker(_delay);
    // The limits go first because a spin box cuts a value to its current range: 120 set while the
    // maximum was still 60 would show as 60.
    _delay->setMinimum(delay->_minValue);
    _delay->setMaximum(delay->_maxValue);
    _delay->setValue(delay->_value);
}

void RetransferHeating::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    if (status != nullptr) {
        setEnabled(!status->isPrinterOFF());
    }
}
