/*
 * Builds one tab per card face and derives two things from the ribbon configuration and the
 * printer's overlay settings: which tabs show, and whether the warning strip is up. The Get slots
 * store each setting in its member and recompute the strip for the selected tab; a duplex or
 * ribbon change goes through setTabsVisibility instead. Tab index 0 is the front and 1 the back
 * throughout, in the icons, the visibility and the warning rule. Until a setting is known its
 * member keeps its initial value, which raises no warning.
 */
#include "OverlayPage.h"

#include "DeviceHandler.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "OverlayApplication.h"
#include "OverlayContrast.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QTabBar>
#include <QVBoxLayout>

using G = GenericInfos;

namespace {

// Duplex HORIZONTAL: both faces printed.
// OverlayManagement values.
constexpr int kNoVarnish = 0;
constexpr int kBmpVarnish = 2;

// Each face has two icons: the hover one marks the selected tab, the plain one the other.
// updateWidget sets the first pair and tabSelected swaps them.
const char* const kFrontIcon = ":/icons/cardFrontSide.png";
const char* const kFrontHoverIcon = ":/icons/cardFrontSide_hover.png";
const char* const kBackIcon = ":/icons/cardBackSide.png";
const char* const kBackHoverIcon = ":/icons/cardBackSide_hover.png";

QIcon iconOf(const char* path)
{
    return QIcon(QString::fromLatin1(path));
}

// Whether a face's overlay leaves it unprotected: no overlay, or one laid
// only through the face's custom bitmap.
bool faceUnprotected(int management, bool doubleOverlay, int secondManagement, const QString& custom,
                     const QString& secondCustom, const QString& customName, const QString& secondName)
{
    if (management == kNoVarnish) {
        return true;
    }
    // Any value other than 0 and 2 counts as protecting the face, which is why the initial value 1
    // gives no warning.
    if (management != kBmpVarnish) {
        return false;
    }
    // With a single overlay panel only the first bitmap matters: on the front, "overlay" gives a
    // warning, while another name gives none.
    if (!doubleOverlay) {
        return custom == customName;
    }
    // With a double panel both layers must go through bitmaps before the face counts as
    // unprotected. On the front, second bitmap "overlay" with first bitmap "overlaySecond" warns;
    // a second management of 1 does not, whatever the first bitmap is.
    return secondManagement == kBmpVarnish && secondCustom == customName &&
           (custom == customName || custom == secondName);
}

} // namespace

const char* const OverlayPage::kShortWarning =
    "The current configuration does not allow a complete protection of the card.";
const char* const OverlayPage::kLongWarning =
    "The current configuration does not allow a complete protection of the card.\nThe use of a lamination "
    "module is recommended in order to protect the card and prevent any possible damage.";

const QMap<G::InfosType, int> OverlayPage::_requestedSettings = {
    {G::IT_DuplexSettingInfos, 5},
    {G::IT_FOverlayManagementSettingInfos, 5},
    {G::IT_BOverlayManagementSettingInfos, 5},
    {G::IT_FOverlaySecondManagementSettingInfos, 5},
    {G::IT_BOverlaySecondManagementSettingInfos, 5},
    {G::IT_IFOverlayCustomSettingInfos, 5},
    {G::IT_IBOverlayCustomSettingInfos, 5},
    {G::IT_IFOverlaySecondCustomSettingInfos, 5},
    {G::IT_IBOverlaySecondCustomSettingInfos, 5},
};

// The order matters. setupWidget creates the ribbon display that is then put into
// _functionalWidgets, and updateWidget creates the tabs that setTabsVisibility and the connections
// below need. Settings are connected before the tabs exist, so the methods their slots reach test
// _tabWidget for null.
OverlayPage::OverlayPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, OVERLAY_PAGE, true, parent, NO_MESSAGE),
      _ribbonHandler(handler.getRibbonHandler())
{
    _messageType = WARNING_MESSAGE;
    _displayMode = 0;
    setObjectName(QStringLiteral("overlayPage"));

    setupWidget(handler);
    setConnections(_requestedSettings);
    _functionalWidgets << _ribbonsDisplayer;
    updateFunctionalWidgets(false);

    updateWidget(handler);
    setTabsVisibility();

    if (_messageLabel != nullptr) {
        // Plain text, so that the lamination advice keeps its own line.
        _messageLabel->setTextFormat(Qt::PlainText);
        _messageLabel->setTextTR(handler.isBadgePrinter() ? kShortWarning : kLongWarning);
    }
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &OverlayPage::setTabsVisibility);
    }
    // Connected only once the tabs are built, so the index changes made while adding them do not
    // reach these slots. The strip therefore has to be computed once by hand at the end.
    connect(_tabWidget, &QTabWidget::currentChanged, this, &OverlayPage::checkUpdateWarningMessage);
    connect(_tabWidget, &QTabWidget::currentChanged, this, &OverlayPage::tabSelected);
    checkUpdateWarningMessage(_currentTab());
}

void OverlayPage::setupWidget(DeviceHandler& handler)
{
    _ribbonsDisplayer =
        new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    _ribbonsDisplayer->setLineVisible(false);
}

// Meant to run once, from the constructor: each call creates new pages and a new tab widget. A
// block whose settings fail the check is left out and its pointer stays null.
void OverlayPage::updateWidget(DeviceHandler& handler)
{
    const auto facePage = [](const char* name) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        return page;
    };

    _frontPage = facePage("overlayFrontPage");
    if (FunctionalWidget::checkSettingsAvailability(handler, OverlayApplicationFront::_requestedSettings)) {
        _frontApplication = new OverlayApplicationFront(handler, _frontPage);
        _frontPage->layout()->addWidget(_frontApplication);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, OverlayContrastFront::_requestedSettings)) {
        _frontContrast = new OverlayContrastFront(handler, _frontPage);
        _frontPage->layout()->addWidget(_frontContrast);
    }
    // The stretch takes the spare height, so the blocks stay at the top of the page.
    static_cast<QVBoxLayout*>(_frontPage->layout())->addStretch(1);

    _backPage = facePage("overlayBackPage");
    if (FunctionalWidget::checkSettingsAvailability(handler, OverlayApplicationBack::_requestedSettings)) {
        _backApplication = new OverlayApplicationBack(handler, _backPage);
        _backPage->layout()->addWidget(_backApplication);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, OverlayContrastBack::_requestedSettings)) {
        _backContrast = new OverlayContrastBack(handler, _backPage);
        _backPage->layout()->addWidget(_backContrast);
    }
    static_cast<QVBoxLayout*>(_backPage->layout())->addStretch(1);

    _tabWidget = new NuvQTabWidget(this);
    _tabWidget->setProperty("cardSidesTabWidget", true);
    _tabWidget->setTabBarAutoHide(true);
    _tabWidget->setTabsClosable(false);
    _tabWidget->setObjectName(QStringLiteral("overlayRectoVersoTabs"));
    // The order of these two calls fixes the indexes 0 and 1 that the rest of the class uses. The
    // front starts with the hover icon because the first tab added becomes the current one.
    _tabWidget->addTab(_frontPage, iconOf(kFrontHoverIcon), tr("Front"));
    _tabWidget->addTab(_backPage, iconOf(kBackIcon), tr("Back"));
    _tabWidget->setIconSize(QPixmap(QString::fromLatin1(kFrontHoverIcon)).size());

    QBoxLayout* main = mainLayout();
    main->addSpacing(8);
    main->addWidget(_tabWidget, 1);
    main->addStretch(1);
}

void OverlayPage::translateUi()
{
    GenericSettingPage::translateUi();
    // A call made before updateWidget has built the tabs does the base part only.
    if (_tabWidget == nullptr) {
        return;
    }
    nameSideTabs(_tabWidget, tr("Front"), tr("Back"));
}

void OverlayPage::setTabsVisibility()
{
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // With no configuration to go by, the tabs keep the state they had.
    if (config == nullptr || _tabWidget == nullptr) {
        return;
    }
    const bool front = config->isRectoOverlay();
    const bool back = config->isVersoOverlay();
    _tabWidget->setTabEnabled(0, front);
    _tabWidget->setTabVisible(0, front);
    // A back panel on the ribbon is not enough: the back tab also needs _duplex, so this method
    // must run again when either changes.
    _tabWidget->setTabEnabled(1, back && _duplex);
    _tabWidget->setTabVisible(1, back && _duplex);
    _tabWidget->tabBar()->setVisible(front || back);
    translateUi();
    setIsOptionEnabled(front || back);
}

// Gives the selected face its hover icon and the other its plain one. Index -1, which Qt reports
// when no tab is current, changes nothing.
void OverlayPage::tabSelected(int tabIndex)
{
    if (tabIndex == 0) {
        _tabWidget->setTabIcon(0, iconOf(kFrontHoverIcon));
        _tabWidget->setTabIcon(1, iconOf(kBackIcon));
    } else if (tabIndex == 1) {
        _tabWidget->setTabIcon(0, iconOf(kFrontIcon));
        _tabWidget->setTabIcon(1, iconOf(kBackHoverIcon));
    }
}

bool OverlayPage::warningFor(int tabIndex) const
{
    // Without a known ribbon configuration there is nothing to warn about.
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config == nullptr || (!config->isRectoOverlay() && !config->isVersoOverlay())) {
        return false;
    }
    // Each face is judged by its own bitmap names: "overlay" and "overlaySecond" here,
    // "backOverlay" and "backOverlaySecond" for the back. The double-overlay flag comes from the
    // ribbon, not from the printer's settings.
    if (tabIndex == 0) {
        return faceUnprotected(_frontManagement, config->isRectoDoubleOverlay(), _frontSecondManagement,
                               _frontCustom, _frontSecondCustom, QStringLiteral("overlay"),
                               QStringLiteral("overlaySecond"));
    }
    if (tabIndex == 1) {
        return faceUnprotected(_backManagement, config->isVersoDoubleOverlay(), _backSecondManagement,
                               _backCustom, _backSecondCustom, QStringLiteral("backOverlay"),
                               QStringLiteral("backOverlaySecond"));
    }
    // Reached for -1, which _currentTab gives while there is no tab widget.
    return false;
}

void OverlayPage::checkUpdateWarningMessage(int tabIndex)
{
    if (_pageMessage != nullptr) {
        _pageMessage->setVisible(warningFor(tabIndex));
    }
}

int OverlayPage::_currentTab() const
{
    return _tabWidget != nullptr ? _tabWidget->currentIndex() : -1;
}

// Shared by the four management slots. An answer of another type, or one whose value is not known,
// leaves the stored value alone. The strip is recomputed for the selected tab even if the value
// belongs to the other face; the result is then simply the same.
void OverlayPage::_storeManagement(const GenericInfos& infos, int& management)
{
    const auto* value = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    management = value->_enumValue;
    checkUpdateWarningMessage(_currentTab());
}

// The same rule for the four bitmap names: only a known string replaces the stored one.
void OverlayPage::_storeName(const GenericInfos& infos, QString& name)
{
    const auto* value = dynamic_cast<const StringSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    name = value->_value;
    checkUpdateWarningMessage(_currentTab());
}

void OverlayPage::GetDuplex(const GenericInfos& infos)
{
    // setTabsVisibility reads _duplex, so the member has to be handed to duplexChanged before it
    // runs.
    if (duplexChanged(infos, _duplex)) {
        setTabsVisibility();
    }
}

void OverlayPage::GetFOverlayManagement(const GenericInfos& infos)
{
    _storeManagement(infos, _frontManagement);
}

void OverlayPage::GetBOverlayManagement(const GenericInfos& infos)
{
    _storeManagement(infos, _backManagement);
}

void OverlayPage::GetFOverlaySecondManagement(const GenericInfos& infos)
{
    _storeManagement(infos, _frontSecondManagement);
}

void OverlayPage::GetBOverlaySecondManagement(const GenericInfos& infos)
{
    _storeManagement(infos, _backSecondManagement);
}

// The custom name slots differ only in the member they fill; mixing up front and back here would
// show the warning on the wrong tab.
void OverlayPage::GetIFOverlayCustom(const GenericInfos& infos)
{
    _storeName(infos, _frontCustom);
}

void OverlayPage::GetIBOverlayCustom(const GenericInfos& infos)
{
    _storeName(infos, _backCustom);
}

void OverlayPage::GetIFOverlaySecondCustom(const GenericInfos& infos)
{
    _storeName(infos, _frontSecondCustom);
}

void OverlayPage::GetIBOverlaySecondCustom(const GenericInfos& infos)
{
    _storeName(infos, _backSecondCustom);
}
