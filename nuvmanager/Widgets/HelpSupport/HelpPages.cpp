/*
 * Builds the pages of a printer's help tree from blocks bound to that printer's DeviceHandler.
 * Apart from the product page, a constructor gives its page ID to GenericHelpPage, appends its
 * blocks to _blocks and then calls updateFunctionalWidgets, so the blocks have to be in the list
 * by that call. The product page lays its blocks out in tabs instead and fills _blocks itself. The
 * product and encoding pages also subscribe to DeviceInfos, and GetDeviceInfos then shows or hides
 * what depends on the fitted hardware.
 */
#include "HelpPages.h"

#include "HelpLinkBlocks.h"
#include "LaminatinonProductInfo.h"
#include "NuvQTabWidget.h"
#include "NuvaraContactWidget.h"
#include "PrinterProductInfoWidget.h"
#include "PrinterSupervision.h"
#include "ProductInfo.h"
#include "SoftwareVersionInfo.h"
#include "StatusWidget.h"
#include "SupportTools.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvaraInstallInfos.h>

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QPixmap>
#include <QScrollArea>
#include <QTabBar>

namespace {

// Keys handed to setTextTR, not the text the user reads.
const char* const trad_infoLabel =
    "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText";
const char* const trad_warningLabel = "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl";

// The tab titles, translated in the page's class.
constexpr const char* kTabTitles[] = {"Printer", "Ribbon", "Retransfer film", "Lamination module 1",
                                      "Lamination module 2"};
// Used to measure the tab titles in translateUi; it is not applied to the tabs there.
constexpr int kTabFontPointSize = 12;

} // namespace

// The order in _blocks puts the documentation before the videos. The stretch at the end takes the
// spare height, so the blocks stay at the top.
DocumentationVideosPage::DocumentationVideosPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, DocumentationVideos, true, parent)
{
    setObjectName(QStringLiteral("documentationVideosPage"));
    _documentation = new DocumentationWidget(handler, nullptr);
    _videos = new VideosWidget(handler, nullptr);
    _blocks << _documentation << _videos;
    updateFunctionalWidgets();
    contentLayout()->addStretch(1);
}

// setupWidget has to come before translateUi, which returns early while _tabs is null. The
// class-qualified calls name the versions that run during construction, whatever a subclass
// overrides.
PrinterProductInfoPage::PrinterProductInfoPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, ProductInfo, true, parent)
{
    setObjectName(QStringLiteral("printerProductInformationPage"));
    PrinterProductInfoPage::setupWidget(handler);
    PrinterProductInfoPage::translateUi();
    // The blocks sit in the tabs, not on the page.
    _blocks = _tabBlocks;
    // GetDeviceInfos uses _tabs without a null check, so the subscription follows setupWidget.
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    // The cast is unchecked and relies on setupWidget putting the printer block first in
    // _tabBlocks. The block's signal is passed on as the page's own.
    connect(static_cast<PrinterProductInfoWidget*>(_tabBlocks.first()),
            &PrinterProductInfoWidget::goToInstallableOptions, this,
            &PrinterProductInfoPage::goToInstallableOptions);
    // Connected only once the tabs are filled: QTabWidget emits currentChanged on the first
    // insertion, when _shownIcons has no entry yet for tabSelected to replace.
    connect(_tabs, &QTabWidget::currentChanged, this, &PrinterProductInfoPage::tabSelected);
}

QString PrinterProductInfoPage::iconPath(int tab, bool highlighted)
{
    switch (tab) {
    case PrinterTab:
        return highlighted ? QStringLiteral(":/icons/printerTab_hover.png")
                           : QStringLiteral(":/icons/printerTab.png");
    case RibbonTab:
        return highlighted ? QStringLiteral(":/icons/ribbonTab_hover.png")
                           : QStringLiteral(":/icons/ribbonTab.png");
    // The film tab and both lamination tabs share this icon pair.
    default:
        return highlighted ? QStringLiteral(":/icons/lamination_hover.png")
                           : QStringLiteral(":/icons/lamination.png");
    }
}

// Creates all five tabs at once, whatever the printer has, so that a Tab value is also the tab's
// index for the page's whole life. Tabs that do not apply are hidden, never removed.
void PrinterProductInfoPage::setupWidget(DeviceHandler& handler)
{
    auto* box = new QVBoxLayout;
    contentLayout()->addLayout(box);
    _tabs = new NuvQTabWidget(nullptr);
    _tabs->setTabBarAutoHide(true);
    _tabs->setTabsClosable(false);
    _tabs->setObjectName(QStringLiteral("productInfoTabWidget"));
    _tabs->setTabBarObjectName(QStringLiteral("productInfoTabBar"));
    box->addWidget(_tabs);

    // The order must match the Tab enum and kTabTitles, since one index serves all three. The 1
    // and 2 tell the two lamination blocks which module they stand for.
    _tabBlocks = {new PrinterProductInfoWidget(handler, nullptr), new RibbonProductInfo(handler, nullptr),
                  new RetransferFilmProductInfo(handler, nullptr),
                  new LaminatinonProductInfo(handler, 1, nullptr),
                  new LaminatinonProductInfo(handler, 2, nullptr)};
    for (int tab = 0; tab < TabCount; ++tab) {
        FunctionalWidget* block = _tabBlocks[tab];
        // Only the first tab's block is left with its line as it was.
        if (tab > 0) {
            block->setLineVisible(false);
        }
        // The scroll area takes ownership of this holder, and the holder's layout adopts the
        // block, which was created without a parent. The stretch keeps a short block at the top of
        // the tab.
        auto* inner = new QWidget;
        auto* innerBox = new QVBoxLayout(inner);
        innerBox->setContentsMargins(0, 0, 0, 0);
        innerBox->addWidget(block);
        innerBox->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setFrameStyle(0);
        // Lets the holder follow the width and height of the visible area instead of keeping its
        // own size.
        scroll->setWidgetResizable(true);
        scroll->setWidget(inner);
        // The first tab starts selected.
        const QString icon = iconPath(tab, tab == PrinterTab);
        _tabs->insertTab(tab, scroll, QIcon(icon), tr(kTabTitles[tab]));
        // Appended in tab order, so that entry n is the icon of tab n; setTabIcon later overwrites
        // entries in place.
        _shownIcons << icon;
        // The icon size is one setting for the whole tab widget, so the printer icon's pixel size
        // applies to every tab.
        if (tab == PrinterTab) {
            _tabs->setIconSize(QPixmap(icon).size());
        }
    }
    // Read once, while the page is built; GetDeviceInfos does not touch the film tab.
    const bool film = handler.isRetransfer();
    _tabs->setTabEnabled(FilmTab, film);
    _tabs->setTabVisible(FilmTab, film);
    // The module tabs stay hidden until DeviceInfos report a module.
    for (const int tab : {Lamination1Tab, Lamination2Tab}) {
        _tabs->setTabEnabled(tab, false);
        _tabs->setTabVisible(tab, false);
    }
}

void PrinterProductInfoPage::translateUi()
{
    if (_tabs == nullptr) {
        return;
    }
    QFont font = QApplication::font();
    font.setPointSize(kTabFontPointSize);
    const QFontMetrics metrics(font);
    for (int tab = 0; tab < TabCount; ++tab) {
        const QString title = tr(kTabTitles[tab]);
        // The width is the title at the measuring font plus the plain icon: a title of 90 pixels
        // with a 24 pixel icon gives 114. It has to be worked out again for each language, as the
        // title's length changes.
        _tabs->setTabWidth(tab, metrics.horizontalAdvance(title) + QPixmap(iconPath(tab, false)).width());
        _tabs->setTabText(tab, title);
    }
}

// Keeps _shownIcons in step with the tab widget. The tab must already have an entry in the list.
void PrinterProductInfoPage::setTabIcon(int tab, bool highlighted)
{
    _shownIcons[tab] = iconPath(tab, highlighted);
    _tabs->setTabIcon(tab, QIcon(_shownIcons[tab]));
}

// Moves the highlight from the previous tab to the new one. Going from tab 0 to tab 1 gives tab 0
// its plain icon and tab 1 the highlighted one, and _lastTab becomes 1. QTabWidget reports -1 when
// no tab is current, hence the range checks before the list is indexed.
void PrinterProductInfoPage::tabSelected(int index)
{
    if (index >= 0 && index < TabCount) {
        if (_lastTab >= 0 && _lastTab < TabCount) {
            // Done before the highlight, so that a tab selected again ends up highlighted.
            setTabIcon(_lastTab, false);
        }
        setTabIcon(index, true);
    }
    _lastTab = index;
}

// Each module is handled on its own: with the first fitted and the second not, tab 3 shows and tab
// 4 is hidden. A later report can hide a tab again.
void PrinterProductInfoPage::GetDeviceInfos(const GenericInfos& gi)
{
    const auto& infos = static_cast<const DeviceInfos&>(gi);
    const std::pair<int, bool> modules[] = {{Lamination1Tab, infos.hasLaminator()},
                                            {Lamination2Tab, infos.hasLaminator2()}};
    for (const auto& [tab, fitted] : modules) {
        _tabs->setTabVisible(tab, fitted);
        _tabs->setTabEnabled(tab, fitted);
    }
}

SoftwareVersionPage::SoftwareVersionPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, SoftwareVersion, true, parent)
{
    setObjectName(QStringLiteral("softwareVersionPage"));
    _blocks << new SoftwareVersionInfo(handler, nullptr);
    updateFunctionalWidgets();
    contentLayout()->addStretch(1);
}

ContactPage::ContactPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, Contact, true, parent)
{
    setObjectName(QStringLiteral("contactPage"));
    _blocks << new NuvaraContactWidget(handler, nullptr);
    updateFunctionalWidgets();
    contentLayout()->addStretch(1);
}

CleaningPage::CleaningPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, Cleaning, true, parent)
{
    setObjectName(QStringLiteral("cleaningPage"));
    _blocks << new PrinterCleaning(handler, this);
    updateFunctionalWidgets();
    contentLayout()->addStretch(1);
}

PrintHeadReplacementPage::PrintHeadReplacementPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, PrintHeadReplacement, true, parent)
{
    setObjectName(QStringLiteral("printHeadReplacementPage"));
    // The leading :: picks the block's class; inside this page the bare name is the page ID passed
    // to GenericHelpPage.
    _blocks << new ::PrintHeadReplacement(handler, nullptr);
    updateFunctionalWidgets();
    contentLayout()->addStretch(1);
}

PrintingTestsPage::PrintingTestsPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, PrintingTests, true, parent)
{
    setObjectName(QStringLiteral("printingTestsPage"));
    _blocks << new PrintTestsCard(handler, nullptr);
    // No stretch follows, so the block does not share the page's height with empty space.
    updateFunctionalWidgets();
}

EncodingTestsPage::EncodingTestsPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, EncodingTests, true, parent)
{
    _magnetic = new EncodingMag(handler, nullptr);
    _contactless = new EncodingPCSC(handler, nullptr);
    // Both blocks start hidden; GetDeviceInfos decides what shows.
    _magnetic->hide();
    _contactless->hide();
    _blocks << _magnetic << _contactless;
    updateFunctionalWidgets();
    // Subscribed after the blocks exist, because GetDeviceInfos dereferences both.
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    contentLayout()->addStretch(1);
}

void EncodingTestsPage::GetDeviceInfos(const GenericInfos& gi)
{
    const auto& infos = static_cast<const DeviceInfos&>(gi);
    // The block takes the same record; it is told here as well, whichever
    // delivery comes first.
    _magnetic->GetDeviceInfos(infos);
    _magnetic->setVisible(infos.hasMagEnc());
    _contactless->setVisible(_contactless->isDisplayable());
    // Emitted last, so that listeners find the visibility of both blocks already settled.
    emit devicesInfosUpdated();
}

PrinterComPage::PrinterComPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, PrinterCom, true, parent)
{
    setObjectName(QStringLiteral("printerCommunicationPage"));
    // In a minimal installation _supervision stays null, and so does the result of supervision().
    if (!NuvaraInstallInfos::isMinimalInstallationType()) {
        _supervision = new PrinterSupervision(handler, nullptr);
        _blocks << _supervision;
    }
    // The true makes the command block advanced only.
    _command = new PrinterCommandPrompting(handler, true, nullptr);
    _blocks << _command;
    updateFunctionalWidgets();
    contentLayout()->addStretch(1);
}

PrinterStatusPage::PrinterStatusPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, PrinterStatus, true, parent)
{
    setObjectName(QStringLiteral("statusPage"));
    _blocks << new StatusWidget(handler, nullptr);
    updateFunctionalWidgets();
}

MechanicalTestsPage::MechanicalTestsPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, MechanicalTests, true, parent)
{
    setObjectName(QStringLiteral("mechanicalTestsPage"));
    // Selects the information form of the page's message; the offset page uses the warning form.
    _messageType = InfoMessage;
    _blocks << new MechanicalTestsTab(handler, this);
    updateFunctionalWidgets();
    messageLabel()->setTextTR(trad_infoLabel);
}

OffsetSettingsPage::OffsetSettingsPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, OffsetSettings, true, parent)
{
    setObjectName(QStringLiteral("offsetAdjustmentPage"));
    _messageType = WarningMessage;
    _blocks << new OffsetSettingsWidget(handler, this);
    updateFunctionalWidgets();
    messageLabel()->setTextTR(trad_warningLabel);
}

PrnViewerPage::PrnViewerPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, PrnViewer, true, parent)
{
    setObjectName(QStringLiteral("prnViewerPage"));
    _blocks << new PrnViewerWidget(handler, this);
    updateFunctionalWidgets();
}

EventsLogPage::EventsLogPage(DeviceHandler& handler, QWidget* parent)
    : GenericHelpPage(handler, EventsLog, true, parent)
{
    setObjectName(QStringLiteral("eventLogPage"));
    _blocks << new DebugMode(handler, this);
    updateFunctionalWidgets();
    contentLayout()->addStretch(1);
}
