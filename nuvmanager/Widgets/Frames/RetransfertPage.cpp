/*
 * Assembles the page once and afterwards switches its side tabs. The constructor creates four
 * fixed blocks, hands them to the base class for layout, then appends the tabs when the printer
 * has dual deposit. A change of ribbon configuration or of the duplex setting leads to
 * setWidgetsVisbility, which derives the state of both tabs from the handler and _duplex. The
 * warning strip is independent of this: the settings block drives it through showMessage.
 */
#include "RetransfertPage.h"

#include "DeviceHandler.h"
#include "FilmInformation.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "RetransferHeating.h"
#include "RetransfertSettings.h"
#include "RibbonHandler.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <QFrame>
#include <QIcon>
#include <QVBoxLayout>

using G = GenericInfos;

namespace {

// Duplex HORIZONTAL: both sides printed.

const char* const kFrontIcon = ":/icons/cardFrontSide_hover.png";
const char* const kBackIcon = ":/icons/cardBackSide.png";
const char* const kTemperatureWarning =
    "The retransfer temperature value currently defined may reduce the life of the heating roller.\n"
    "It is recommended not to exceed the value of 12 to extend the life of the heating roller.";

} // namespace

const QMap<G::InfosType, int> RetransfertPage::_requestedSettings = {
    {G::IT_DuplexSettingInfos, 7},
};

RetransfertPage::RetransfertPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, RETRANSFER_PAGE, true, parent, NO_MESSAGE), _handler(handler),
      _ribbonHandler(handler.getRibbonHandler())
{
    // Set before the blocks are laid out, so that the strip gets the warning
    // icon.
    _messageType = WARNING_MESSAGE;
    // Creates the blocks, so it has to run before their pointers are put in the list below.
    setupWidget(handler);
    setConnections(_requestedSettings);
    _functionalWidgets << _ribbonsDisplayer << _filmInformation << _retransfertSettings << _retransferHeating;
    updateFunctionalWidgets(true);
    if (handler.hasDualDeposit()) {
        // Appends the tabs to the end of the main layout, hence after the blocks have been laid
        // out.
        updateWidget(handler);
    }
    setWidgetsVisbility();
    if (_pageMessage != nullptr && _messageLabel != nullptr) {
        // The strip starts hidden and appears when the settings block asks for it through
        // onShowMessage.
        _pageMessage->hide();
        _messageLabel->setTextTR(kTemperatureWarning);
    }
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &RetransfertPage::setWidgetsVisbility);
    }
    connect(_retransfertSettings, &RetransfertSettings::showMessage, this, &RetransfertPage::onShowMessage);
}

void RetransfertPage::setupWidget(DeviceHandler& handler)
{
    _filmInformation = new FilmInformation(handler, this);
    _retransfertSettings = new RetransfertSettings(handler, this);
    _retransferHeating = new RetransferHeating(handler, this);
    _ribbonsDisplayer = new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, true, this);
}

void RetransfertPage::updateWidget(DeviceHandler& handler)
{
    _sidesTabWidget = new NuvQTabWidget(this);
    _sidesTabWidget->setProperty("cardSidesTabWidget", true);
    _sidesTabWidget->setTabBarAutoHide(true);
    _sidesTabWidget->setTabsClosable(false);

    auto* front = new QWidget;
    auto* frontLayout = new QVBoxLayout(front);
    _sidesTabWidget->insertTab(0, front, QIcon(QString::fromLatin1(kFrontIcon)), tr("Front"));
    // A printer may lack the settings of one side. The tab is inserted all the same, so index 0
    // stays the front and index 1 the back, as setWidgetsVisbility expects.
    if (FunctionalWidget::checkSettingsAvailability(handler, DualDepositeFront::_requestedSettings)) {
        _dualDepositeFront = new DualDepositeFront(handler, this);
        frontLayout->addWidget(_dualDepositeFront);
    }
    frontLayout->addStretch();

    auto* back = new QWidget;
    auto* backLayout = new QVBoxLayout(back);
    _sidesTabWidget->insertTab(1, back, QIcon(QString::fromLatin1(kBackIcon)), tr("Back"));
    if (FunctionalWidget::checkSettingsAvailability(handler, DualDepositeBack::_requestedSettings)) {
        _dualDepositeBack = new DualDepositeBack(handler, this);
        backLayout->addWidget(_dualDepositeBack);
    }
    backLayout->addStretch();

    QBoxLayout* main = mainLayout();
    main->addSpacing(8);
    main->addWidget(_sidesTabWidget, 1);
    main->addStretch();
}

void RetransfertPage::translateUi()
{
    GenericSettingPage::translateUi();
    if (_sidesTabWidget == nullptr) {
        return;
    }
    nameSideTabs(_sidesTabWidget, tr("Front"), tr("Back"));
}

void RetransfertPage::setWidgetsVisbility()
{
    // The QPointer turns null if the ribbon handler is destroyed. Without a ribbon configuration
    // the tabs keep their last state.
    if (_ribbonHandler == nullptr || _ribbonHandler->getCurrentRibbonConfig() == nullptr) {
        return;
    }
    if (_sidesTabWidget != nullptr) {
        const bool available = _handler.hasDualDeposit();
        _sidesTabWidget->setTabEnabled(0, available);
        _sidesTabWidget->setTabVisible(0, available);
        // The back tab needs both conditions: with dual deposit and _duplex false, the front tab
        // and the bar show while the back stays hidden.
        _sidesTabWidget->setTabEnabled(1, available && _duplex);
        _sidesTabWidget->setTabVisible(1, available && _duplex);
        _sidesTabWidget->tabBar()->setVisible(available);
        translateUi();
    }
    setIsOptionEnabled(true);
}

void RetransfertPage::GetDuplex(const GenericInfos& infos)
{
    // _duplex starts false and is handed over to be updated; the tabs are recomputed when the
    // delivery changed it.
    if (duplexChanged(infos, _duplex)) {
        setWidgetsVisbility();
    }
}

void RetransfertPage::onShowMessage(bool show)
{
    if (_pageMessage != nullptr) {
        _pageMessage->setVisible(show);
    }
}
