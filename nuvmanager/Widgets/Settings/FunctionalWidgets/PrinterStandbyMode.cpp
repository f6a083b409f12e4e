/*
 * Shows the printer's standby and sleep delays as two check boxes with minute fields, and writes
 * the operator's changes back in seconds. Deliveries for either mode go through _show, which fills
 * the controls with their signals blocked; operator changes go through the onEnable and
 * onValueChange slots, which emit the Set signals. The check box is the only record of whether a
 * mode is on, so the slots read it before sending a delay. Status deliveries enable or disable the
 * controls according to whether the printer is off.
 */
#include "PrinterStandbyMode.h"

#include "ClockedSpinBox.h"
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

constexpr int kSecondsPerMinute = 60;
constexpr int kHelpWidth = 480;

// Returns a layout without margins or spacing, so the gaps in a row are just those added
// explicitly. It has no parent yet; adding it to the main layout gives it an owner.
QHBoxLayout* row()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

const QMap<G::InfosType, int> PrinterStandbyMode::_requestedSettings = {
    {G::IT_StandBySettingInfos, 7},
    {G::IT_SleepModeSettingInfos, 7},
    {G::IT_StatusInfos, 1},
};

// The controls must exist before setConnections is called, because the delivery slots use them
// without null tests.
PrinterStandbyMode::PrinterStandbyMode(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Standby mode", parent)
{
    PrinterStandbyMode::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    translateUi();
    setConnections(_requestedSettings);
}

void PrinterStandbyMode::setupWidget()
{
    _standbyTitle = new NuvQLabel(this, "Printer standby mode", "");
    _standbyHelp =
        new NuvHelpWidget({"This mode keeps the printer active in low-power mode and automatically "
                           "restarts it for the next print job."},
                          this, nullptr, kHelpWidth);
    _standbyHelp->setObjectName(QStringLiteral("printerStandbyInfo"));
    _standbyCheckBox = new NuvQCheckBox(this, "Enable standby mode");
    _standbyCheckBox->setObjectName(QStringLiteral("printerStandbyMode"));
    _standbyAfter = new NuvQLabel(this, "after", "");
    _standbyTime = new ClockedSpinBox(kSettleMs, this);
    _standbyTime->setObjectName(QStringLiteral("printerStandbyTime"));
    _standbyMinutes = new NuvQLabel(this, "minutes", "");

    _sleepTitle = new NuvQLabel(this, "Printer sleep mode", "");
    _sleepHelp =
        new NuvHelpWidget({"This mode considerably reduces the printer's energy consumption. For the "
                           "next print job, press the printer's ON/OFF button to restart it."},
                          this, nullptr, kHelpWidth);
    _sleepHelp->setObjectName(QStringLiteral("sleepModeInfo"));
    _sleepCheckBox = new NuvQCheckBox(this, "Enable sleep mode");
    _sleepCheckBox->setObjectName(QStringLiteral("printerSleepMode"));
    _sleepAfter = new NuvQLabel(this, "after", "");
    _sleepTime = new ClockedSpinBox(kSettleMs, this);
    _sleepTime->setObjectName(QStringLiteral("valueSleepTime"));
    _sleepMinutes = new NuvQLabel(this, "minutes", "");

    // Both modes use these two builders, which keeps their rows aligned with the same gaps.
    const auto titleRow = [](NuvQLabel* title, NuvHelpWidget* help) {
        QHBoxLayout* layout = row();
        layout->addWidget(title, 0, Qt::AlignBottom);
        layout->addSpacing(8);
        layout->addWidget(help, 0, Qt::AlignTop);
        layout->addStretch();
        return layout;
    };
    const auto delayRow = [](NuvQCheckBox* box, NuvQLabel* after, ClockedSpinBox* time, NuvQLabel* minutes) {
        QHBoxLayout* layout = row();
        layout->addWidget(box);
        layout->addSpacing(3);
        layout->addWidget(after);
        layout->addSpacing(8);
        layout->addWidget(time);
        layout->addSpacing(8);
        layout->addWidget(minutes);
        layout->addStretch();
        return layout;
    };
    QBoxLayout* main = mainLayout();
    main->addLayout(titleRow(_standbyTitle, _standbyHelp));
    main->addSpacing(4);
    main->addLayout(delayRow(_standbyCheckBox, _standbyAfter, _standbyTime, _standbyMinutes));
    main->addSpacing(16);
    main->addLayout(titleRow(_sleepTitle, _sleepHelp));
    main->addSpacing(4);
    main->addLayout(delayRow(_sleepCheckBox, _sleepAfter, _sleepTime, _sleepMinutes));

    // The toggled signal also fires when code changes the box, which is why _show blocks signals
    // before it calls setChecked.
    connect(_standbyCheckBox, &QCheckBox::toggled, this, &PrinterStandbyMode::onEnableStandBy);
    connect(_sleepCheckBox, &QCheckBox::toggled, this, &PrinterStandbyMode::onEnableSleepMode);
    // The time fields are followed through timedValueChanged and not valueChanged, so a delay is
    // sent after it has settled and not at each step of typing.
    connect(_standbyTime, &NuvQSpinBox::timedValueChanged, this, &PrinterStandbyMode::onValueChangeStandBy);
    connect(_sleepTime, &NuvQSpinBox::timedValueChanged, this, &PrinterStandbyMode::onValueChangeSleepMode);
}

// Fills one mode's check box and minute field from a delivery in seconds. A value of 600 checks
// the box and shows 10; a value of 0 clears it, disables the field and shows the default delay, so
// a default of 1200 appears as 20. Division drops part minutes, so 90 seconds shows as 1.
void PrinterStandbyMode::_show(const GenericInfos& infos, NuvQCheckBox* box, ClockedSpinBox* time)
{
    const auto* delay = dynamic_cast<const IntSettingInfos*>(&infos);
    if (delay == nullptr) {
        return;
    }
    // Both blockers come before the first change: setRange can already alter the field's value by
    // clamping it, and setChecked would run the onEnable slot and write the setting back.
    const QSignalBlocker boxBlocker(box);
    const QSignalBlocker timeBlocker(time);
    // The range is taken even when the value is not known. It has to be set before setValue, which
    // would otherwise clamp the new delay to the old limits.
    time->setRange(delay->_minValue / kSecondsPerMinute, delay->_maxValue / kSecondsPerMinute);
    // A delivery without the printer's value (the first one, which only
    // initialises the handler) leaves the mode as it is shown.
    if (!delay->_valueKnown) {
        return;
    }
    const bool on = delay->_value != 0;
    box->setChecked(on);
    time->setEnabled(on);
    time->setValue((on ? delay->_value : delay->_defaultValue) / kSecondsPerMinute);
}

void PrinterStandbyMode::GetStandBy(const GenericInfos& infos)
{
    _show(infos, _standbyCheckBox, _standbyTime);
}

void PrinterStandbyMode::GetSleepMode(const GenericInfos& infos)
{
    _show(infos, _sleepCheckBox, _sleepTime);
}

// Greys out the labels and check boxes while the printer is off. The two help widgets are not in
// the list, so their state is left alone.
void PrinterStandbyMode::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    const bool on = !status->isPrinterOFF();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_standbyTitle, _standbyAfter, _standbyMinutes, _standbyCheckBox,
                                         _sleepTitle, _sleepAfter, _sleepMinutes, _sleepCheckBox}) {
        widget->setEnabled(on);
    }
    // The minute fields need a second condition: when the printer is on, a field is still disabled
    // if its mode is unchecked.
    _standbyTime->setEnabled(on && _standbyCheckBox->isChecked());
    _sleepTime->setEnabled(on && _sleepCheckBox->isChecked());
}

// Sends the delay shown in the field when standby is switched on, for example 10 minutes as 600,
// and 0 when it is switched off.
void PrinterStandbyMode::onEnableStandBy()
{
    const bool on = _standbyCheckBox->isChecked();
    _standbyTime->setEnabled(on);
    emit SetStandBy(NuvVariant(on ? _standbyTime->value() * kSecondsPerMinute : 0));
    // The printer may have moved the other delay to keep the two in order.
    if (on != _sleepCheckBox->isChecked()) {
        emit AskSleepMode();
    }
}

// Works like onEnableStandBy for the sleep delay, but asks for the other delay in one case only:
// sleep has just been switched on while standby is off.
void PrinterStandbyMode::onEnableSleepMode()
{
    const bool on = _sleepCheckBox->isChecked();
    _sleepTime->setEnabled(on);
    emit SetSleepMode(NuvVariant(on ? _sleepTime->value() * kSecondsPerMinute : 0));
    if (on && !_standbyCheckBox->isChecked()) {
        emit AskStandBy();
    }
}

void PrinterStandbyMode::onValueChangeStandBy(int minutes)
{
    // A delay that settles after its mode was switched off would switch it
    // on again.
    if (_standbyCheckBox->isChecked()) {
        emit SetStandBy(NuvVariant(minutes * kSecondsPerMinute));
    }
}

// Applies the same guard as for standby: a late delay must not follow the 0 that switched the mode
// off. With the box checked, 20 minutes goes out as 1200.
void PrinterStandbyMode::onValueChangeSleepMode(int minutes)
{
    if (_sleepCheckBox->isChecked()) {
        emit SetSleepMode(NuvVariant(minutes * kSecondsPerMinute));
    }
}
