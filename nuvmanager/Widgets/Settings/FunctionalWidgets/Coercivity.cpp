/*
 * Offers the stripe setting as a row of buttons and links them to the printer. A click goes
 * straight out as SetGMagCoercivity with the button's id, which is the setting value itself.
 * Answers come back through GetGMagCoercivity, which checks the button with the same id. The block
 * keeps no copy of the value, so the checked button is its only state.
 */
#include "Coercivity.h"

#include "DeviceHandler.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

const QMap<G::InfosType, int> Coercivity::_requestedSettings = {
    {G::IT_GMagCoercivitySettingInfos, 7},
};

const QMap<int, const char*> Coercivity::coercivityTexts = {
    {0, "Last used configuration"},
    {1, "LoCo (Low Coercivity)"},
    {2, "HiCo (High Coercivity)"},
};

Coercivity::Coercivity(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Coercivity", parent), _handler(handler)
{
    _advancedOnly = 1;
    // The buttons must exist before translateUi, the binding and the click connection below, all
    // of which use them.
    Coercivity::setupWidget();
    Coercivity::translateUi();
    connectSetting(handler, G::IT_GMagCoercivitySettingInfos, false);
    connect(_buttons, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetGMagCoercivity(NuvVariant(id)); });
}

void Coercivity::setupWidget()
{
    QList<int> allowed;
    // An unsupported setting leaves the list empty, and the button row is then built from that
    // empty list.
    if (_handler.isSettingSupported(G::IT_GMagCoercivitySettingInfos)) {
        allowed = GMagCoercivitySettingInfos().getListAllowedValues(&_handler);
    }
    _buttons = NuvMultiButtonWidget::createFromAllowedValues(allowed, coercivityTexts, this);
    _buttons->setObjectName(QStringLiteral("coercivityMultiButton"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_buttons);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void Coercivity::translateUi()
{
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    if (_buttons != nullptr) {
        _buttons->translateUi();
    }
}

void Coercivity::GetGMagCoercivity(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    // The flag is kept per setting type; a missing entry reads as true, so only a stored false
    // makes a delivery count as the first.
    const G::InfosType type = infos.getInfosType();
    // The first delivery after binding carries the setting's default.
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings.insert(type, true);
        return;
    }
    if (!setting->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(_buttons);
    // A value that has no button, such as one the model's list left out, gives null here and
    // leaves the buttons unchanged.
    if (QAbstractButton* button = _buttons->buttonGroup()->button(setting->_enumValue)) {
        button->setChecked(true);
    }
}
