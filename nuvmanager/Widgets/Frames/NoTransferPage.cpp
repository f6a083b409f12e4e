/*
 * Shows the ribbon and one tab per card side for the no-transfer areas, and offers the page only
 * when the current ribbon has an inhibitor panel. setupWidget() builds everything, then
 * setWidgetsVisbility() decides which tabs appear. That decision reads the ribbon configuration
 * and _duplex, and runs again when either one changes.
 */
#include "NoTransferPage.h"

#include "DeviceHandler.h"
#include "NoTransferAreas.h"
#include "NuvQTabWidget.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <QIcon>
#include <QImage>
#include <QVBoxLayout>

using G = GenericInfos;

namespace {

// Duplex HORIZONTAL: both sides printed.

const char* const kFrontIcon = ":/icons/cardFrontSide_hover.png";
const char* const kBackIcon = ":/icons/cardBackSide.png";

} // namespace

const QMap<G::InfosType, int> NoTransferPage::_requestedSettings = {
    {G::IT_DuplexSettingInfos, 7},
};

NoTransferPage::NoTransferPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, NO_TRANSFER_PAGE, true, parent, NO_MESSAGE),
      _ribbonHandler(handler.getRibbonHandler())
{
    // Runs before the connections, because setWidgetsVisbility() uses _sidesTabWidget without
    // testing it.
    setupWidget(handler);
    setConnections(_requestedSettings);
    // The blocks are laid out already: no stretch, no message strip.
    _functionalWidgets << _ribbonsDisplayer << _noTransferAreasFront << _noTransferAreasBack;
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &NoTransferPage::setWidgetsVisbility);
    }
}

void NoTransferPage::setupWidget(DeviceHandler& handler)
{
    _ribbonsDisplayer = new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, this);
    _ribbonsDisplayer->setLineVisible(false);

    _sidesTabWidget = new NuvQTabWidget(this);
    _sidesTabWidget->setProperty("cardSidesTabWidget", true);
    _sidesTabWidget->setTabBarAutoHide(true);
    _sidesTabWidget->setTabsClosable(false);

    QBoxLayout* main = mainLayout();
    main->addWidget(_ribbonsDisplayer);
    main->addSpacing(8);
    main->addWidget(_sidesTabWidget, 1);

    auto* front = new QWidget;
    auto* frontLayout = new QVBoxLayout(front);
    _sidesTabWidget->insertTab(0, front, QIcon(QString::fromLatin1(kFrontIcon)), tr("Front"));
    // The icon size belongs to the whole tab widget, so the front picture's pixel size applies to
    // the back icon too.
    _sidesTabWidget->setIconSize(QImage(QString::fromLatin1(kFrontIcon)).size());
    if (FunctionalWidget::checkSettingsAvailability(handler, NoTransferAreasFront::_requestedSettings)) {
        _noTransferAreasFront = new NoTransferAreasFront(handler, this);
        frontLayout->addWidget(_noTransferAreasFront);
    }
    // Keeps the areas at the top of the tab, and leaves a blank tab when the block was not built.
    frontLayout->addStretch();

    auto* back = new QWidget;
    auto* backLayout = new QVBoxLayout(back);
    _sidesTabWidget->insertTab(1, back, QIcon(QString::fromLatin1(kBackIcon)), tr("Back"));
    if (FunctionalWidget::checkSettingsAvailability(handler, NoTransferAreasBack::_requestedSettings)) {
        _noTransferAreasBack = new NoTransferAreasBack(handler, this);
        backLayout->addWidget(_noTransferAreasBack);
    }
    backLayout->addStretch();

    setWidgetsVisbility();
}

void NoTransferPage::translateUi()
{
    GenericSettingPage::translateUi();
    // Lets the method run before setupWidget() has made the tabs.
    if (_sidesTabWidget == nullptr) {
        return;
    }
    nameSideTabs(_sidesTabWidget, tr("Front"), tr("Back"));
}

void NoTransferPage::setWidgetsVisbility()
{
    // Stays false without a ribbon handler or a known configuration, so the page is then not
    // offered and the tabs keep their last state.
    bool present = false;
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config != nullptr) {
        const bool front = config->isRectoInhibitor();
        const bool back = config->isVersoInhibitor();
        present = front || back;
        _sidesTabWidget->setTabEnabled(0, front);
        _sidesTabWidget->setTabVisible(0, front);
        // The back tab also needs duplex printing. With an inhibitor on both sides and _duplex
        // false, only the front tab shows; once _duplex is true, both do.
        _sidesTabWidget->setTabEnabled(1, back && _duplex);
        _sidesTabWidget->setTabVisible(1, back && _duplex);
        _sidesTabWidget->tabBar()->setVisible(present);
        translateUi();
    }
    setIsOptionEnabled(present);
}

void NoTransferPage::GetDuplex(const GenericInfos& infos)
{
    // The tabs are worked out again only on a reported change, so a repeated delivery of the same
    // mode does nothing here.
    if (duplexChanged(infos, _duplex)) {
        setWidgetsVisbility();
    }
}
