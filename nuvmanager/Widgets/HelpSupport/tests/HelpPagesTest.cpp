// The help pages on the emulated printers' real device handlers (widgets
// offscreen): the support pages' message strips, the video panes per
// printer and their links, the communication page per installation, the
// encoding page, and the product information tabs.
#include "HelpPages.h"
#include "HelpPagesFixture.h"
#include "NuvQTabWidget.h"
#include "PrinterSupervision.h"
#include "SupportTools.h"
#include "TranslationTuple.h"

#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QUrl>

namespace {

using helptest::ChosenHandler;
using helptest::HelpPagesTest;
using helptest::kDirect;
using helptest::kRetransfer;
using helptest::setStandardInstallation;

// Records the addresses the desktop would open.
class Browser : public QObject
{
    Q_OBJECT

public:
    // Takes over both web schemes for as long as the object lives, so a clicked link lands in the
    // list opened and starts no real browser. Qt calls the handler by its name, so open must
    // remain a slot with that name and a QUrl argument.
    Browser()
    {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~Browser() override
    {
        // QDesktopServices holds this object as the receiver, so the schemes are given back before
        // it is destroyed.
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The object name carries the kind of strip: an information for the mechanical tests, a warning
// for the offset settings. The texts are compared by their beginning only, so a change further on
// does not fail the test.
TEST_F(HelpPagesTest, TheMessageStripsOfTheSupportPages)
{
    DeviceHandler& handler = handlerOf(kDirect);
    MechanicalTestsPage mechanical(handler, nullptr);
    OffsetSettingsPage offset(handler, nullptr);
    ASSERT_NE(mechanical.messageStrip(), nullptr);
    ASSERT_NE(offset.messageStrip(), nullptr);
    EXPECT_EQ(mechanical.messageStrip()->objectName(), "pageMessageInfo");
    EXPECT_TRUE(mechanical.messageLabel()->text().startsWith("During the tests, the motors"));
    EXPECT_EQ(offset.messageStrip()->objectName(), "pageMessageWarning");
    EXPECT_TRUE(offset.messageLabel()->text().startsWith("Adjust print start position values"));
}

// A pane that does not apply is left out and the following ones move up. The first two cases
// differ only in lcdStandard: with it set, lcdUsage disappears and regularCleaning goes from 3 to
// 2. In the third, no LCD and no advanced cleaning leave three panes, with otherVideos at 3
// instead of 5.
TEST_F(HelpPagesTest, TheVideoPanesAreNumberedWithoutGap)
{
    const struct
    {
        bool lcdStandard;
        bool lcdAvailable;
        bool advancedCleaning;
        QStringList panes;
    } cases[] = {
        {false,
         true,
         true,
         {"1 ribbonsCardsInstallation", "2 lcdUsage", "3 regularCleaning", "4 advancedCleaning",
          "5 otherVideos"}},
        {true,
         true,
         true,
         {"1 ribbonsCardsInstallation", "2 regularCleaning", "3 advancedCleaning", "4 otherVideos"}},
        {false, false, false, {"1 ribbonsCardsInstallation", "2 regularCleaning", "3 otherVideos"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panes.join(',').toStdString());
        ChosenHandler& handler = chosenHandler();
        // The capabilities are set before the widget is built, since its panes are read right
        // after construction. The widget is local to the round and so is gone before the next
        // chosenHandler() call replaces its handler.
        handler.lcdStandard = c.lcdStandard;
        handler.lcdAvailable = c.lcdAvailable;
        handler.advancedCleaning = c.advancedCleaning;
        VideosWidget videos(handler, nullptr);
        EXPECT_EQ(paneNames(videos), c.panes);
        EXPECT_EQ(videos.panes().first()->numberLabel()->text(), "1 .");
        EXPECT_EQ(videos.panes().first()->textLabel()->text(), "Ribbons / Cards installation");
    }
}

TEST_F(HelpPagesTest, ThePanesPictures)
{
    // The Jarvo Access model (23) has pictures of its own for two panes.
    for (const int model : {int(kDirect.model), 23}) {
        SCOPED_TRACE(model);
        DeviceHandler& handler = chosenHandler(static_cast<nuvara_model_e>(model));
        DocumentationVideosPage page(handler, nullptr);
        // The two blocks are cast to their common base so that one list can hold them.
        for (const HelpLinksBlock* block : {static_cast<HelpLinksBlock*>(page.documentation()),
                                            static_cast<HelpLinksBlock*>(page.videos())}) {
            for (const ImagePane* pane : block->panes()) {
                EXPECT_FALSE(pane->pictureLabel()->pixmap().isNull()) << pane->objectName().toStdString();
            }
        }
    }
    // Each variant is compared with the file of the same name less its suffix, so
    // Picto-QuickStart-S01.png is held against Picto-QuickStart.png. Equal pictures would mean
    // that the variant changes nothing.
    for (const char* variant : {":/images/Picto-QuickStart-S01.png", ":/images/Picto-Installation-S01.png"}) {
        EXPECT_NE(QImage(QString::fromLatin1(variant)),
                  QImage(QString::fromLatin1(variant).remove(QStringLiteral("-S01"))))
            << variant;
    }
}

// Follows one click from the pane to the desktop service, where Browser catches the address.
TEST_F(HelpPagesTest, APaneOpensItsHelpLink)
{
    Browser browser;
    DeviceHandler& handler = handlerOf(kDirect);
    DocumentationVideosPage page(handler, nullptr);
    EXPECT_EQ(paneNames(*page.documentation()),
              (QStringList{"1 quickStartGuide", "2 fAQ", "3 consumables", "4 documentsAndManuals"}));
    // The pane is found by its object name, so the test does not depend on its number.
    ImagePane* regular = page.videos()->findChild<ImagePane*>("regularCleaning");
    ASSERT_NE(regular, nullptr);
    QTest::mouseClick(regular, Qt::LeftButton);
    LangTrTuple language;
    ASSERT_EQ(browser.opened.size(), 1);
    // The language part comes from the same translation tuple, not from a fixed code, so the
    // expected address follows the current language.
    EXPECT_EQ(browser.opened[0], QUrl(nuvaraURL + "CRV2-922-" + language.translate(nullptr)));
    QTest::mouseClick(regular, Qt::RightButton);
    EXPECT_EQ(browser.opened.size(), 1) << "only the left button";
}

// The supervision block exists in a standard installation only, and the command prompt is the last
// block in both.
TEST_F(HelpPagesTest, TheCommunicationPageInEachInstallation)
{
    DeviceHandler& handler = handlerOf(kDirect);
    for (const bool standard : {true, false}) {
        SCOPED_TRACE(standard);
        // Set before the page is built, because the number of blocks is checked on the new page
        // without any further update.
        setStandardInstallation(standard);
        PrinterComPage page(handler, nullptr);
        ASSERT_EQ(page.blocks().size(), standard ? 2 : 1);
        EXPECT_NE(qobject_cast<PrinterCommandPrompting*>(page.blocks().last()), nullptr);
        EXPECT_EQ(page.supervision() != nullptr, standard);
        // True means nothing to show, so the page is empty in the simple mode.
        EXPECT_TRUE(page.setAdvancedMode(false)) << "advanced blocks only";
        EXPECT_FALSE(page.setAdvancedMode(true));
    }
}

// The contactless block never shows, so the magnetic block alone decides whether the page has
// content. With an encoder setAdvancedMode(true) answers false, without one true.
TEST_F(HelpPagesTest, TheEncodingPageFollowsTheMagneticEncoder)
{
    DeviceHandler& handler = handlerOf(kDirect);
    EncodingTestsPage page(handler, nullptr);
    int updates = 0;
    QObject::connect(&page, &EncodingTestsPage::devicesInfosUpdated, [&] { ++updates; });
    // The encoder is first present, then absent, which proves that the same page also hides the
    // block again.
    for (const bool magnetic : {true, false}) {
        SCOPED_TRACE(magnetic);
        DeviceInfos record;
        record._hasMagEnc = magnetic;
        page.GetDeviceInfos(record);
        EXPECT_EQ(page.magnetic()->isHidden(), !magnetic);
        EXPECT_TRUE(page.contactless()->isHidden());
        EXPECT_EQ(page.setAdvancedMode(true), !magnetic);
        EXPECT_TRUE(page.contactless()->isHidden()) << "never, in either mode";
    }
    // One signal for each of the two device records; the mode changes in between add none.
    EXPECT_EQ(updates, 2);
}

// Checks which tabs each printer shows, then how the icons follow the selected tab.
TEST_F(HelpPagesTest, TheProductTabsPerPrinter)
{
    for (const auto& printer : {kDirect, kRetransfer}) {
        SCOPED_TRACE(printer.queue);
        DeviceHandler& handler = handlerOf(printer);
        PrinterProductInfoPage page(handler, nullptr);
        NuvQTabWidget* tabs = page.tabs();
        // Tabs that do not apply are hidden and not removed, so the count stays at five and the
        // enum values remain valid indexes.
        ASSERT_EQ(tabs->count(), 5);
        EXPECT_EQ(tabs->tabBar()->objectName(), "productInfoTabBar");
        EXPECT_EQ(tabs->isTabVisible(PrinterProductInfoPage::FilmTab), handler.isRetransfer());
        // The same page is told of a laminator and then of none, so the tab must also go away
        // after it has appeared. The second lamination tab stays hidden in both rounds.
        for (const bool fitted : {true, false}) {
            DeviceInfos record;
            record._hasLaminator = fitted;
            record._hasLaminator2 = false;
            page.GetDeviceInfos(record);
            EXPECT_EQ(tabs->isTabVisible(PrinterProductInfoPage::Lamination1Tab), fitted);
            EXPECT_EQ(tabs->isTabEnabled(PrinterProductInfoPage::Lamination1Tab), fitted);
            EXPECT_FALSE(tabs->isTabVisible(PrinterProductInfoPage::Lamination2Tab));
        }
        EXPECT_EQ(tabs->tabText(PrinterProductInfoPage::RibbonTab), "Ribbon");
    }

    // Selecting a tab swaps the icons, plain and highlighted pictures that differ.
    for (int tab = 0; tab < PrinterProductInfoPage::TabCount; ++tab) {
        const QImage plain(PrinterProductInfoPage::iconPath(tab, false));
        // A picture that failed to load would also differ from the highlighted one, so the plain
        // one is first shown to be loaded.
        EXPECT_FALSE(plain.isNull()) << tab;
        EXPECT_NE(plain, QImage(PrinterProductInfoPage::iconPath(tab, true))) << tab;
    }
    // The film tab is visible on a retransfer printer only, and the steps below select it.
    PrinterProductInfoPage page(handlerOf(kRetransfer), nullptr);
    using P = PrinterProductInfoPage;
    // A new page starts with the printer tab selected, so its icon is highlighted before any
    // change.
    EXPECT_EQ(page.shownIcons()[P::PrinterTab], P::iconPath(P::PrinterTab, true));
    page.tabs()->setCurrentIndex(P::FilmTab);
    EXPECT_EQ(page.shownIcons()[P::PrinterTab], P::iconPath(P::PrinterTab, false));
    EXPECT_EQ(page.shownIcons()[P::FilmTab], ":/icons/lamination_hover.png");
    // A second change shows that the tab just left gets its plain icon back, whichever it is, and
    // not only the one selected at the start.
    page.tabs()->setCurrentIndex(P::RibbonTab);
    EXPECT_EQ(page.shownIcons()[P::FilmTab], ":/icons/lamination.png");
    EXPECT_EQ(page.shownIcons()[P::RibbonTab], ":/icons/ribbonTab_hover.png");
}

} // namespace

#include "HelpPagesTest.moc"
