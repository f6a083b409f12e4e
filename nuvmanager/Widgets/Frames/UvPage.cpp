/*
 * Shows the UV settings of a printer: the ribbon, the UV optimization, and one tab of options for
 * each card side. The ribbon configuration and the duplex setting decide which tabs are visible,
 * while the configuration and the UV premium setting decide whether the warning appears. Each of
 * these inputs can arrive on its own and in any order, so the last known values are kept in
 * members and the display is worked out again from them.
 */
#include "UvPage.h"

#include "DeviceHandler.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"
#include "UvOptimization.h"

#include <QFrame>
#include <QIcon>
#include <QVBoxLayout>

using G = GenericInfos;

namespace {

// Duplex HORIZONTAL: both faces printed.
// OnOff OFF.
constexpr int kOff = 1;

const char* const kFrontIcon = ":/icons/cardFrontSide_hover.png";
const char* const kBackIcon = ":/icons/cardBackSide.png";

// A tab's container: the block (when built) over a stretch.
QWidget* sideContainer(FunctionalWidget* block)
{
    // A null block still gives a container, holding just the stretch, so the caller can add a tab
    // for either side in every case. Adding the block to the layout also makes the container its
    // parent.
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    if (block != nullptr) {
        layout->addWidget(block);
    }
    layout->addStretch(1);
    return container;
}

} // namespace

const QMap<G::InfosType, int> UvPage::_requestedSettings = {
    {G::IT_DuplexSettingInfos, 7},
    {G::IT_GUvPremiumSettingInfos, 5},
};

UvPage::UvPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, UV_PAGE, true, parent, NO_MESSAGE),
      _ribbonHandler(handler.getRibbonHandler())
{
    // The base class was given NO_MESSAGE, so the type is changed before updateFunctionalWidgets
    // builds the strip.
    _messageType = WARNING_MESSAGE;
    // The block list is still empty: this only builds the strip.
    updateFunctionalWidgets(false);
    setupWidget(handler);
    setConnections(_requestedSettings);
    _functionalWidgets << _ribbonsDisplayer << _uvOptimization << _uvOptionsFront << _uvOptionsBack;
    _messageLabel->setTextTR("QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo");
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &UvPage::setWidgetsVisbility);
    }
}

void UvPage::setupWidget(DeviceHandler& handler)
{
    _ribbonsDisplayer = new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, this);
    _ribbonsDisplayer->setLineVisible(false);
    _uvOptimization = new UvOptimization(handler, this);

    // Each options block exists only if the printer offers the settings it needs; otherwise its
    // pointer stays null.
    if (FunctionalWidget::checkSettingsAvailability(handler, UVOptionsFront::_requestedSettings)) {
        _uvOptionsFront = new UVOptionsFront(handler, this);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, UVOptionsBack::_requestedSettings)) {
        _uvOptionsBack = new UVOptionsBack(handler, this);
    }
    QWidget* front = sideContainer(_uvOptionsFront);
    QWidget* back = sideContainer(_uvOptionsBack);

    _sidesTabWidget = new NuvQTabWidget(this);
    _sidesTabWidget->setProperty("cardSidesTabWidget", true);
    _sidesTabWidget->setTabBarAutoHide(true);
    _sidesTabWidget->setTabsClosable(false);
    // Both tabs are added even when a block is missing, so the front is always index 0 and the
    // back index 1, as setWidgetsVisbility expects.
    _sidesTabWidget->addTab(front, QIcon(QString::fromLatin1(kFrontIcon)), tr("Front"));
    _sidesTabWidget->addTab(back, QIcon(QString::fromLatin1(kBackIcon)), tr("Back"));

    QBoxLayout* main = mainLayout();
    main->addWidget(_ribbonsDisplayer);
    main->addSpacing(8);
    main->addWidget(_uvOptimization);
    main->addSpacing(12);
    main->addWidget(_sidesTabWidget, 1);
    main->addStretch(1);

    // The ribbon may already be known at this point, in which case no change signal need follow to
    // set the tabs.
    setWidgetsVisbility();
}

void UvPage::translateUi()
{
    GenericSettingPage::translateUi();
    // The tabs do not exist until setupWidget has created them.
    if (_sidesTabWidget == nullptr) {
        return;
    }
    nameSideTabs(_sidesTabWidget, tr("Front"), tr("Back"));
}

// Without a known configuration the tabs keep their state and only the message is updated. The
// back tab needs both UV on the back and duplex: with UV on both sides and duplex off only the
// front tab shows, and once duplex is on GetDuplex comes here again and the back tab appears.
void UvPage::setWidgetsVisbility()
{
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config != nullptr) {
        const bool front = config->isRectoUV();
        const bool back = config->isVersoUV();
        ++_tabEvaluations;
        if (_sidesTabWidget != nullptr) {
            _sidesTabWidget->setTabEnabled(0, front);
            _sidesTabWidget->setTabVisible(0, front);
            _sidesTabWidget->setTabEnabled(1, back && _duplex);
            _sidesTabWidget->setTabVisible(1, back && _duplex);
            _sidesTabWidget->tabBar()->setVisible(front || back);
            // Names the tabs again now that their visibility is settled.
            translateUi();
        }
        setIsOptionEnabled(front || back);
    }
    updateUvPremiumMessage();
}

void UvPage::updateUvPremiumMessage()
{
    if (_pageMessage == nullptr) {
        return;
    }
    // Without a known configuration there is nothing to warn about yet.
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // Three conditions must hold together: the configuration is known, it is not kConfigYmcFk, and
    // UV premium is off. Switching premium on or changing to that configuration is each enough to
    // hide the warning.
    _pageMessage->setVisible(config != nullptr && int(config->_configType) != kConfigYmcFk && !_uvPremiumOn);
}

void UvPage::GetDuplex(const GenericInfos& infos)
{
    // The tabs are worked out again only when duplexChanged reports a change, so a repeated value
    // costs nothing.
    if (duplexChanged(infos, _duplex)) {
        setWidgetsVisbility();
    }
}

void UvPage::GetGUvPremium(const GenericInfos& infos)
{
    const auto* premium = dynamic_cast<const EnumSettingInfos*>(&infos);
    // A value of another type or one not known yet is ignored, and the last known state stays in
    // force.
    if (premium == nullptr || !premium->_valueKnown) {
        return;
    }
    // Anything but kOff, which is 1, counts as on, so 0 does too. The tabs do not depend on this
    // setting, hence only the message is refreshed.
    _uvPremiumOn = premium->_enumValue != kOff;
    updateUvPremiumMessage();
}
