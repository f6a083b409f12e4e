// The overlay page on the real device handlers of emulated printers: its
// blocks and texts, the face tabs that follow the overlay panels of the
// ribbon configuration and the printer's duplex, the page offered only with
// an overlay panel, the warning rule of each face, the tab icons, and the
// badge printer's shorter warning.
#include "OverlayPage.h"
#include "FramesFixture.h"

#include "../../Settings/FunctionalWidgets/tests/RibbonChoice.h"
#include "DeviceConfig.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "OverlayApplication.h"
#include "OverlayContrast.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <QFrame>
#include <QTabBar>
#include <QThreadPool>

#include <InfosClasses.h>

#include <memory>

namespace {

using framestest::FramesTest;
using framestest::kBadge;
using framestest::kDirect;
using G = GenericInfos;

// Builds a known value for any setting type that holds an enum, as the page's Get functions each
// take their own type. The default is flagged as known too, though its value stays as constructed.
// The caller owns the result, which usually lives for one statement.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The text counterpart of enumValue(). An empty string still gives a known value, so the cases
// with "" test an empty name rather than a missing answer.
template <typename Infos>
std::unique_ptr<Infos> text(const char* value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = QString::fromLatin1(value);
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// Brings an icon to a fixed size and pixel format, so that comparing two QImage objects compares
// their pixels. Comparing QIcon objects would not work, as QIcon has no equality operator.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Loads the file through QIcon and not straight into a QImage, so that it is scaled the same way
// as the tab icon it is compared with.
QImage fileImage(const char* path)
{
    return QIcon(QString::fromLatin1(path))
        .pixmap(QSize(20, 20))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Fixture for the overlay page: it makes sure the ribbon configurations are loaded, waits for
// background work before the printers go, and shortens the two questions the tests repeat,
// choosing a configuration and reading the warning.
class OverlayPageTest : public FramesTest
{
protected:
    // Runs before each test, but the table is static, so after the first load the check makes this
    // a no-op.
    void SetUp() override
    {
        FramesTest::SetUp();
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }
    // The overlay blocks store the mask defaults on the global pool: they
    // end while the printer's queue is still there.
    void TearDown() override
    {
        // Must stay ahead of the base teardown. The wait has a limit, so a stuck task delays the
        // end of the test by kHangGuardMs at most instead of blocking it forever.
        QThreadPool::globalInstance()->waitForDone(framestest::kHangGuardMs);
        FramesTest::TearDown();
    }
    // Puts in force a ribbon configuration that meets the fits condition, with or without duplex.
    // The result can be null when none fits: a test either asserts on it or skips the part that
    // needs it.
    template <typename Fits>
    static const RibbonConfig* use(DeviceHandler& handler, bool duplex, Fits fits)
    {
        return ribbonchoice::useConfig(handler, duplex, fits);
    }
    // Reads the explicit hidden flag of the strip, so the answer does not depend on whether the
    // page itself is on screen.
    static bool warningShown(const OverlayPage& page) { return !page.pageMessage()->isHidden(); }
};

TEST_F(OverlayPageTest, TheBlocksTextsAndRequestedSettings)
{
    // Compared as a whole map, so a setting too many, one missing or a changed number all fail the
    // test.
    const QMap<G::InfosType, int> requested = {{G::IT_DuplexSettingInfos, 5},
                                               {G::IT_FOverlayManagementSettingInfos, 5},
                                               {G::IT_BOverlayManagementSettingInfos, 5},
                                               {G::IT_FOverlaySecondManagementSettingInfos, 5},
                                               {G::IT_BOverlaySecondManagementSettingInfos, 5},
                                               {G::IT_IFOverlayCustomSettingInfos, 5},
                                               {G::IT_IBOverlayCustomSettingInfos, 5},
                                               {G::IT_IFOverlaySecondCustomSettingInfos, 5},
                                               {G::IT_IBOverlaySecondCustomSettingInfos, 5}};
    EXPECT_EQ(OverlayPage::_requestedSettings, requested);
    // Compares the characters and not the pointers. The exact text matters because it is also the
    // key for the translation lookup: changing a word here without the translation files would
    // leave the untranslated sentence on screen.
    EXPECT_STREQ(OverlayPage::kShortWarning,
                 "The current configuration does not allow a complete protection of the card.");
    EXPECT_STREQ(
        OverlayPage::kLongWarning,
        "The current configuration does not allow a complete protection of the card.\nThe use of a "
        "lamination module is recommended in order to protect the card and prevent any possible damage.");

    DeviceHandler& handler = handlerOf(kDirect);
    OverlayPage page(handler);
    EXPECT_EQ(page.pageID(), GenericSettingPage::OVERLAY_PAGE);
    EXPECT_EQ(page.objectName(), QStringLiteral("overlayPage"));
    EXPECT_EQ(page.displayMode(), 0);
    EXPECT_EQ(page.messageType(), GenericSettingPage::WARNING_MESSAGE);
    ASSERT_NE(page.pageMessage(), nullptr);
    ASSERT_NE(page.ribbonsDisplayer(), nullptr);
    // The list holds just the ribbon block. The application and contrast blocks are not in it;
    // they are reached through their own accessors and sit inside the two tab pages, as the parent
    // checks below show.
    EXPECT_EQ(page.functionalWidgets(), (QList<FunctionalWidget*>{page.ribbonsDisplayer()}));
    ASSERT_NE(page.frontApplication(), nullptr);
    ASSERT_NE(page.backApplication(), nullptr);
    ASSERT_NE(page.frontContrast(), nullptr);
    ASSERT_NE(page.backContrast(), nullptr);
    EXPECT_EQ(page.frontApplication()->parentWidget(), page.frontPage());
    EXPECT_EQ(page.frontContrast()->parentWidget(), page.frontPage());
    EXPECT_EQ(page.backApplication()->parentWidget(), page.backPage());
    EXPECT_EQ(page.backContrast()->parentWidget(), page.backPage());
    EXPECT_EQ(page.frontPage()->objectName(), QStringLiteral("overlayFrontPage"));
    EXPECT_EQ(page.backPage()->objectName(), QStringLiteral("overlayBackPage"));

    NuvQTabWidget* tabs = page.tabWidget();
    EXPECT_EQ(tabs->objectName(), QStringLiteral("overlayRectoVersoTabs"));
    EXPECT_TRUE(tabs->property("cardSidesTabWidget").toBool());
    // With auto-hide the tab bar disappears when fewer than two tabs are visible, so a card with a
    // single printable overlay face shows no tabs.
    EXPECT_TRUE(tabs->tabBarAutoHide());
    EXPECT_FALSE(tabs->tabsClosable());
    // Index 0 is the front and 1 the back; the same numbers are used by warningFor() and by the
    // tab checks in the other tests.
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Front"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Back"));
    EXPECT_EQ(tabs->widget(0), page.frontPage());
    EXPECT_EQ(tabs->widget(1), page.backPage());
    // Elsewhere than on a badge printer the warning adds the lamination
    // advice.
    EXPECT_EQ(page.messageLabel()->text(),
              QCoreApplication::translate("OverlayPage", OverlayPage::kLongWarning));
}

TEST_F(OverlayPageTest, TheBadgePrinterShowsTheFirstSentenceOnly)
{
    DeviceHandler& handler = handlerOf(kBadge);
    // Checked first, because the shorter text is expected for this kind of printer; if the
    // emulated device were not recognised as one, the failure would point here rather than at the
    // text.
    ASSERT_TRUE(handler.isBadgePrinter());
    OverlayPage page(handler);
    EXPECT_EQ(page.messageLabel()->text(),
              QCoreApplication::translate("OverlayPage", OverlayPage::kShortWarning));
}

// Takes one page through three configurations in turn: front overlay, both faces, and none. The
// page must follow each change without being rebuilt.
TEST_F(OverlayPageTest, TheTabsFollowTheOverlayPanelsAndTheDuplex)
{
    DeviceHandler& handler = handlerOf(kDirect);
    OverlayPage page(handler);
    page.show();
    NuvQTabWidget* tabs = page.tabWidget();

    // Front overlay only.
    ASSERT_NE(
        use(handler, false, [](const RibbonConfig& c) { return c.isRectoOverlay() && !c.isVersoOverlay(); }),
        nullptr);
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_TRUE(page.isOptionEnabled());

    // Both faces with an overlay: the back tab waits for the duplex.
    const RibbonConfig* both =
        use(handler, true, [](const RibbonConfig& c) { return c.isRectoOverlay() && c.isVersoOverlay(); });
    // A configuration with overlays on both faces may not exist for this printer, so this part is
    // skipped rather than failed; the front-only and no-overlay cases are required.
    if (both != nullptr) {
        // Turns duplex off although the configuration was chosen with it on, then signals a ribbon
        // change, so the tabs are worked out again from duplex 0. The back tab must stay hidden
        // and disabled even though the ribbon has a back panel.
        page.GetDuplex(*enumValue<DuplexSettingInfos>(0));
        emit handler.getRibbonHandler()->onConfigChanged();
        EXPECT_FALSE(page.duplex());
        EXPECT_FALSE(tabs->isTabVisible(1));
        EXPECT_FALSE(tabs->isTabEnabled(1));
        page.GetDuplex(*enumValue<DuplexSettingInfos>(1));
        EXPECT_TRUE(page.duplex());
        EXPECT_TRUE(tabs->isTabVisible(1));
        EXPECT_TRUE(tabs->isTabEnabled(1));
        // isVisibleTo() asks whether the bar would show if the page did, so the result does not
        // depend on the window being mapped on screen.
        EXPECT_TRUE(tabs->tabBar()->isVisibleTo(&page));
    }

    // No overlay panel: the page is not offered.
    ASSERT_NE(
        use(handler, false, [](const RibbonConfig& c) { return !c.isRectoOverlay() && !c.isVersoOverlay(); }),
        nullptr);
    // Without an overlay panel the option is off and both the tab bar and the front tab are
    // hidden, so the earlier two-face state leaves nothing behind.
    EXPECT_FALSE(page.isOptionEnabled());
    EXPECT_FALSE(tabs->tabBar()->isVisibleTo(&page));
    EXPECT_FALSE(tabs->isTabVisible(0));
}

// A value that reaches the page after its printer's handler went (a request
// answered as the printer left the manager): the page holds no pointer to the
// handler's ribbon handler that outlived it, and shows no warning.
TEST_F(OverlayPageTest, AValueAfterThePrintersHandlerWentShowsNoWarning)
{
    // The handler is not kept in a variable here, since it is destroyed on the next line while the
    // page is still in use.
    auto page = std::make_unique<OverlayPage>(handlerOf(kDirect));
    dropLastHandler();
    page->GetFOverlayManagement(*enumValue<FOverlayManagementSettingInfos>(2));
    EXPECT_FALSE(warningShown(*page));
}

// Runs a table of settings through each face. Management 0 warns and 1 does not; with 2 the mask
// name decides, and a plain overlay name warns while a custom one does not. On a double overlay
// the second panel counts as well, and one panel that does not call for a warning is enough to
// prevent it.
TEST_F(OverlayPageTest, TheWarningOfEachFace)
{
    DeviceHandler& handler = handlerOf(kDirect);
    OverlayPage page(handler);
    page.show();
    // One row: whether the ribbon has two overlay panels on the face, the management value and
    // mask name of each panel, and the expected warning. On a single overlay the second values are
    // still sent.
    struct Case
    {
        bool doubleOverlay;
        int management;
        int second;
        const char* custom;
        const char* secondCustom;
        bool warned;
    };
    // Two rows to read together: {true, 2, 2, "overlay", "overlay"} warns because both panels use
    // a plain mask, while {true, 2, 1, "overlay", "overlay"} does not, since the second panel's
    // management is 1. In the first row "custom_mag" does not help, as the name counts only with
    // management 2.
    const Case front[] = {
        {false, 0, 1, "custom_mag", "", true},        {false, 1, 1, "overlay", "overlay", false},
        {false, 2, 1, "custom_iso", "", false},       {false, 2, 1, "overlay", "", true},
        {false, 2, 1, "Overlay", "", false}, // the names are case-sensitive
        {true, 2, 2, "custom_mag", "overlay", false}, {true, 2, 2, "overlaySecond", "overlay", true},
        {true, 2, 2, "overlay", "overlay", true},     {true, 2, 1, "overlay", "overlay", false},
        {true, 2, 2, "overlay", "custom_mag", false}, {true, 0, 0, "", "", true},
    };
    for (const Case& c : front) {
        SCOPED_TRACE(testing::Message() << "front double " << c.doubleOverlay << " " << c.management << "/"
                                        << c.second << " " << c.custom << "/" << c.secondCustom);
        // A fitting configuration is required for each front case, single and double; the back
        // cases below may be skipped.
        ASSERT_NE(use(handler, false,
                      [&c](const RibbonConfig& r) {
                          return r.isRectoOverlay() && r.isRectoDoubleOverlay() == c.doubleOverlay;
                      }),
                  nullptr);
        // The management value is sent last, so that both checks read a page that already holds
        // all four values of this row and nothing from the row before.
        page.GetFOverlaySecondManagement(*enumValue<FOverlaySecondManagementSettingInfos>(c.second));
        page.GetIFOverlayCustom(*text<IFOverlayCustomSettingInfos>(c.custom));
        page.GetIFOverlaySecondCustom(*text<IFOverlaySecondCustomSettingInfos>(c.secondCustom));
        page.GetFOverlayManagement(*enumValue<FOverlayManagementSettingInfos>(c.management));
        EXPECT_EQ(page.warningFor(0), c.warned);
        EXPECT_EQ(warningShown(page), c.warned);
    }

    // The back face has its own names: "backOverlay" warns here, while "overlay", which warns on
    // the front, does not. In the double rows "backOverlaySecond" with "backOverlay" warns, and
    // replacing the first by "custom_mag" is enough to stop it.
    const Case back[] = {
        {false, 0, 1, "", "", true},
        {false, 2, 1, "backOverlay", "", true},
        {false, 2, 1, "overlay", "", false},
        {false, 2, 1, "custom_afnor", "", false},
        {true, 2, 2, "backOverlaySecond", "backOverlay", true},
        {true, 2, 2, "custom_mag", "backOverlay", false},
    };
    for (const Case& c : back) {
        SCOPED_TRACE(testing::Message() << "back double " << c.doubleOverlay << " " << c.management << "/"
                                        << c.second << " " << c.custom << "/" << c.secondCustom);
        const RibbonConfig* config = use(handler, true, [&c](const RibbonConfig& r) {
            return r.isVersoOverlay() && r.isVersoDoubleOverlay() == c.doubleOverlay;
        });
        // A row whose panel layout this printer does not offer is passed over without a failure.
        if (config == nullptr) {
            continue;
        }
        page.GetBOverlaySecondManagement(*enumValue<BOverlaySecondManagementSettingInfos>(c.second));
        page.GetIBOverlayCustom(*text<IBOverlayCustomSettingInfos>(c.custom));
        page.GetIBOverlaySecondCustom(*text<IBOverlaySecondCustomSettingInfos>(c.secondCustom));
        page.GetBOverlayManagement(*enumValue<BOverlayManagementSettingInfos>(c.management));
        // Asks for the back face directly. The strip is not checked, because it follows the
        // current tab and this loop never switches to the back one.
        EXPECT_EQ(page.warningFor(1), c.warned);
    }
    // An index that is neither 0 nor 1 stands for no face and gives no warning.
    EXPECT_FALSE(page.warningFor(2));
    EXPECT_FALSE(page.warningFor(-1));

    // Without an overlay panel there is no warning.
    ASSERT_NE(
        use(handler, false, [](const RibbonConfig& c) { return !c.isRectoOverlay() && !c.isVersoOverlay(); }),
        nullptr);
    // Management 0 warned in the first front row; with no overlay panel in the ribbon the same
    // value must leave the strip hidden.
    page.GetFOverlayManagement(*enumValue<FOverlayManagementSettingInfos>(0));
    EXPECT_FALSE(warningShown(page));
}

// Gives the two faces opposite results, so that a strip that did not follow the tab change would
// be caught in either direction.
TEST_F(OverlayPageTest, SwitchingTabsReevaluatesTheWarningAndSwapsTheIcons)
{
    DeviceHandler& handler = handlerOf(kDirect);
    OverlayPage page(handler);
    page.show();
    // Single overlays on both faces are required, so that the one management value sent per face
    // settles the warning without a second panel.
    ASSERT_NE(use(handler, true,
                  [](const RibbonConfig& c) {
                      return c.isRectoOverlay() && c.isVersoOverlay() && !c.isRectoDoubleOverlay() &&
                             !c.isVersoDoubleOverlay();
                  }),
              nullptr);
    page.GetDuplex(*enumValue<DuplexSettingInfos>(1));
    NuvQTabWidget* tabs = page.tabWidget();
    // Duplex 1 is what enables the back tab; without it the switch to index 1 below would test
    // nothing, so the test stops here.
    ASSERT_TRUE(tabs->isTabEnabled(1));
    // Front 1 means no warning and back 0 means a warning, whatever the mask names, so no names
    // need to be sent.
    page.GetFOverlayManagement(*enumValue<FOverlayManagementSettingInfos>(1));
    page.GetBOverlayManagement(*enumValue<BOverlayManagementSettingInfos>(0));
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(warningShown(page));

    tabs->setCurrentIndex(1);
    EXPECT_TRUE(warningShown(page)) << "the back face gets no overlay";
    // The current tab carries the "_hover" picture and the other one the plain picture; both are
    // checked, as one switch has to change two icons.
    EXPECT_EQ(iconImage(tabs->tabIcon(0)), fileImage(":/icons/cardFrontSide.png"));
    EXPECT_EQ(iconImage(tabs->tabIcon(1)), fileImage(":/icons/cardBackSide_hover.png"));

    // Going back must undo both effects without any new value from the printer: the strip hides
    // and the icons trade places again.
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(warningShown(page));
    EXPECT_EQ(iconImage(tabs->tabIcon(0)), fileImage(":/icons/cardFrontSide_hover.png"));
    EXPECT_EQ(iconImage(tabs->tabIcon(1)), fileImage(":/icons/cardBackSide.png"));
}

} // namespace
