/*
 * Shows one check box with a help button and keeps it in step with a printer setting in both
 * directions. A toggle by the operator is emitted as a set request, while a delivered value only
 * updates the box. The constructor builds the controls first, then translates them and connects
 * the setting.
 */
#include "DigitalScrambling.h"

#include "DeviceHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

const QMap<G::InfosType, int> DigitalScrambling::_requestedSettings = {
    {G::IT_GDigitalScramblingSettingInfos, 7},
};

DigitalScrambling::DigitalScrambling(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Data used for printing (Digital Erasing)", parent)
{
    DigitalScrambling::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    translateUi();
    // The controls must exist by now, because the delivery slot uses the check box without a null
    // check.
    setConnections(_requestedSettings);
    connect(_erasingCheckBox, &QCheckBox::toggled, this,
            [this](bool checked) { emit SetGDigitalScrambling(NuvVariant(checked)); });
}

void DigitalScrambling::setupWidget()
{
    _erasingCheckBox = new NuvQCheckBox(this, "Erase the data used for the printing job");
    _erasingCheckBox->setObjectName(QStringLiteral("digitalErasingCheckBox"));
    _erasingHelp = new NuvHelpWidget(
        {"Erases the data used for the print job to make sure it cannot be restored or reused."}, this,
        nullptr, 480);
    _erasingHelp->setObjectName(QStringLiteral("digitalErasingHelp"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_erasingCheckBox);
    row->addSpacing(8);
    row->addWidget(_erasingHelp, 0, Qt::AlignVCenter);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void DigitalScrambling::GetGDigitalScrambling(const GenericInfos& infos)
{
    // A delivery of another type, or one without a known value, leaves the box as it is.
    const auto* value = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    // Keeps setChecked from firing toggled, which would send the value just received back as a set
    // request.
    const QSignalBlocker blocker(_erasingCheckBox);
    _erasingCheckBox->setChecked(value->_value);
}
