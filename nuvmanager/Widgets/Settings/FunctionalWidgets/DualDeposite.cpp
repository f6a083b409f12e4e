/*
 * Builds the check box for one card side and decides when the operator may use it. The base class
 * holds the controls, the display of delivered values and the access rule; the front and back
 * subclasses add only their own setting and the signal that writes it. Access depends on the
 * current ribbon configuration and on the UV premium setting, so it is worked out again whenever
 * either of them changes.
 */
#include "DualDeposite.h"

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

// The values run against the usual sense: 0 means on and 1 means off, so they must not be treated
// as a bool.
constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr int kHelpWidth = 480;
constexpr const char* kContext = "DualDeposite";

// The emitted value of a check box state.
NuvVariant depositOf(int state)
{
    // Any state other than Checked gives 1, so clearing the box emits 1 and ticking it emits 0.
    return NuvVariant(state == Qt::Checked ? kOn : kOff);
}

} // namespace

const QMap<G::InfosType, int> DualDepositeFront::_requestedSettings = {
    {G::IT_FDualDepositeSettingInfos, 7},
};

const QMap<G::InfosType, int> DualDepositeBack::_requestedSettings = {
    {G::IT_BDualDepositeSettingInfos, 7},
};

DualDeposite::DualDeposite(DeviceHandler& handler, DualDepositeMode side, QWidget* parent)
    : FunctionalWidget(handler, kContext, "Use of retransfer films", parent), _side(side),
      _ribbonHandler(handler.getRibbonHandler())
{
    setLineVisible(false);
    DualDeposite::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    // Connected here and not in the subclasses, because the UV premium setting affects both sides
    // alike.
    connectSetting(handler, G::IT_GUvPremiumSettingInfos, false);
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &DualDeposite::setWidgetsAccess);
    }
}

void DualDeposite::setupWidget()
{
    _checkBox = new NuvQCheckBox(this, "Apply 2 retransfer films to the card to increase durability");
    _checkBox->setObjectName(QStringLiteral("dualDepositeCheckBox"));
    _help = new NuvHelpWidget(
        {"This option allows to apply 2 retransfer films to increase the card's durability, "
         "but consumes more retransfer films (option available depending on ribbon types "
         "used)."},
        this, nullptr, kHelpWidth);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(_checkBox);
    row->addSpacing(12);
    row->addWidget(_help);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void DualDeposite::showDelivered(const GenericInfos& infos)
{
    const auto* deposit = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (deposit == nullptr || !deposit->_valueKnown) {
        return;
    }
    // The subclasses emit on stateChanged; without the blocker a delivered value would be sent out
    // again.
    const QSignalBlocker blocker(_checkBox);
    _checkBox->setChecked(deposit->_enumValue == kOn);
}

void DualDeposite::GetFDualDeposite(const GenericInfos& infos)
{
    showDelivered(infos);
}

void DualDeposite::GetBDualDeposite(const GenericInfos& infos)
{
    showDelivered(infos);
}

void DualDeposite::GetGUvPremium(const GenericInfos& infos)
{
    const auto* premium = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (premium == nullptr || !premium->_valueKnown) {
        return;
    }
    // Any value but 1 counts as premium in use. The flag also starts true, so a YMCFK ribbon keeps
    // the box locked until an off value has been delivered.
    _uvPremiumNotOff = premium->_enumValue != kOff;
    setWidgetsAccess();
}

void DualDeposite::setWidgetsAccess()
{
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // Without a current configuration there is nothing to judge by, and the box keeps its last
    // enabled state.
    if (config == nullptr) {
        return;
    }
    bool disabled = false;
    // For type 1002 only the UV premium flag counts and the inhibitors are not consulted. With any
    // other type, a front block is locked by a recto inhibitor and a back block by a verso one,
    // whatever the UV premium value is.
    if (int(config->getRibbonType()) == kRibbonYmcfk) {
        disabled = _uvPremiumNotOff;
    } else {
        disabled = _side == FRONT ? config->isRectoInhibitor() : config->isVersoInhibitor();
    }
    _checkBox->setEnabled(!disabled);
}

DualDepositeFront::DualDepositeFront(DeviceHandler& handler, QWidget* parent)
    : DualDeposite(handler, FRONT, parent)
{
    setConnections(_requestedSettings);
    // Connected only after the base constructor has created the check box.
    connect(_checkBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetFDualDeposite(depositOf(state)); });
}

DualDepositeBack::DualDepositeBack(DeviceHandler& handler, QWidget* parent)
    : DualDeposite(handler, BACK, parent)
{
    setConnections(_requestedSettings);
    connect(_checkBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetBDualDeposite(depositOf(state)); });
}
