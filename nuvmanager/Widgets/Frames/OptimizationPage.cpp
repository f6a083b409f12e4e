/*
 * Builds the page from the blocks the printer supports and keeps the pre-loading strip and the
 * resolution block in step with its state. Tray and pre-loading answers arrive in the Get slots:
 * the tray is stored first and pre-loading asked for again, so the strip is decided in one place,
 * GetGCardPreloading. Ribbon news goes through ribbonConfigChanged, which sets _holoRibbon or
 * starts a timer to look again. updateVisbility applies that flag after the base class has decided
 * what to show.
 */
#include "OptimizationPage.h"

#include "DeviceHandler.h"
#include "GraphicalProcessing.h"
#include "ManagerTimer.h"
#include "NuvTranslatedControls.h"
#include "ResolutionPrintSpeed.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <nuvara/utils/ribbons/Ribbon.h>

#include <QFrame>

#include <chrono>

using G = GenericInfos;

namespace {

constexpr std::chrono::milliseconds kRibbonRetry{200};
constexpr int kRear = 2; // GOutputTray REAR

} // namespace

const QMap<G::InfosType, int> OptimizationPage::_requestedSettings = {
    {G::IT_GCardPreloadingSettingInfos, 1},
    {G::IT_GOutputTraySettingInfos, 1},
};

const char* const OptimizationPage::kPreloadingMessage =
    "The automatic card pre-loading option can be only activated if the \"Card output\" option in the "
    "\"Card\" menu is set to \"Reject box\".";

OptimizationPage::OptimizationPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, RESOLUTION_SPEED_PAGE, true, parent, NO_MESSAGE), _handler(handler)
{
    _messageType = INFO_MESSAGE;
    _ribbonHandler = handler.getRibbonHandler();
    setObjectName(QStringLiteral("resolutionAndSpeedPage"));
    _ribbonRetry = new ManagerTimer(this);
    _ribbonRetry->setInterval(kRibbonRetry);
    connect(_ribbonRetry, &ManagerTimer::timeout, this, &OptimizationPage::ribbonConfigChanged);

    _ribbonsDisplayer =
        new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    _functionalWidgets.append(_ribbonsDisplayer);
    // When this check fails the block is not created and its pointer stays null, so later uses of
    // _resolutionPrintSpeed test it first.
    if (FunctionalWidget::checkSettingsAvailability(handler, ResolutionPrintSpeed::_requestedSettings)) {
        _resolutionPrintSpeed = new ResolutionPrintSpeed(handler, nullptr);
        _functionalWidgets.append(_resolutionPrintSpeed);
    }
    if (handler.hasGraphicalProcessing() &&
        FunctionalWidget::checkSettingsAvailability(handler, GraphicalProcessing::_requestedSettings)) {
        _graphicalProcessing = new GraphicalProcessing(handler, nullptr);
        _functionalWidgets.append(_graphicalProcessing);
    }
    setConnections(_requestedSettings);
    updateFunctionalWidgets(true);
    _messageLabel->setTextTR(kPreloadingMessage);

    connect(this, &GenericSettingPage::visibilityChanged, this, &OptimizationPage::setVisibility);
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this,
                &OptimizationPage::ribbonConfigChanged);
    }
}

void OptimizationPage::_showMessage()
{
    // The strip needs both conditions: in the basic display it stays hidden even while the message
    // is active.
    if (_pageMessage != nullptr) {
        _pageMessage->setVisible(_preloadingMessageActive && _advancedMode);
    }
}

void OptimizationPage::GetGOutputTray(const GenericInfos& infos)
{
    // Without the pre-loading setting there is nothing to tell, so the tray value is not even
    // stored.
    if (!_handler.isSettingSupported(G::IT_GCardPreloadingSettingInfos)) {
        return;
    }
    const auto* tray = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (tray == nullptr || !tray->_valueKnown) {
        return;
    }
    // The tray alone does not settle the strip; the request below brings GetGCardPreloading to
    // judge it with the new tray.
    _outputTrayIsRear = tray->_enumValue == kRear;
    emit AskGCardPreloading();
}

void OptimizationPage::GetGCardPreloading(const GenericInfos& infos)
{
    const auto* preloading = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (preloading == nullptr || !preloading->_valueKnown) {
        return;
    }
    // Pre-loading on gives false whatever the tray is. Off with tray 2 also gives false; off with
    // tray 1 gives true.
    _preloadingMessageActive = preloading->_value ? false : !_outputTrayIsRear;
    _showMessage();
    updateVisbility();
}

void OptimizationPage::setVisibility()
{
    _showMessage();
    updateVisbility();
}

void OptimizationPage::ribbonConfigChanged()
{
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // A missing configuration and an UNKNOWN ribbon are treated alike: _holoRibbon and the block
    // keep their last state, and the timer calls this slot again after 200 ms.
    if (config == nullptr || config->getRibbonType() == nuvara::Ribbon::UNKNOWN) {
        // One look again at a time: a change announced meanwhile restarts it.
        _ribbonRetry->start();
        return;
    }
    _ribbonRetry->stop();
    _holoRibbon = config->getRibbonType() == nuvara::Ribbon::HOLO;
    if (_resolutionPrintSpeed != nullptr) {
        _resolutionPrintSpeed->setVisible(!_holoRibbon);
    }
}

void OptimizationPage::updateVisbility()
{
    GenericSettingPage::updateVisbility();
    if (_holoRibbon && _resolutionPrintSpeed != nullptr) {
        _resolutionPrintSpeed->hide();
    }
}
