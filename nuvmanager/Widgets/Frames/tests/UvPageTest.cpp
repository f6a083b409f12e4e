// The UV page of a retransfer printer on its real device handler: the blocks
// it holds, the face tabs that follow the F panels of the ribbon
// configuration in force and the printer's duplex, the page and its tree
// entry hidden without any F panel, and the warning strip of the UV
// optimisation.
#include "UvPage.h"
#include "FramesFixture.h"
#include "UvRibbonOfTheModel.h"

#include "DeviceConfig.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"
#include "UVOptions.h"
#include "UvOptimization.h"

#include <QFrame>
#include <QTabBar>
#include <QTreeWidget>

#include <InfosClasses.h>

#include <functional>
#include <optional>

namespace {

using framestest::FramesTest;
using framestest::kRetransfer;
using framestest::UvRibbonOfTheModel;

// Gives the model a ribbon with F panels for the length of one test. Settings are delivered by
// calling the page's slots directly, while ribbon changes go through the real ribbon handler.
class UvPageTest : public FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // The table is static and filled once. This must come before the ribbon is added, because
        // the added ribbon would make the table non-empty and the model's own ribbons would then
        // not be loaded.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        _uvRibbon.emplace();
    }
    void TearDown() override
    {
        // The reverse of SetUp: reset() takes the ribbon out of the table and deletes it, so the
        // base class cleans up while pointers to it are still valid.
        FramesTest::TearDown();
        _uvRibbon.reset();
    }

    // Puts in force a configuration of the model's ribbons that `fits`;
    // false when the model has none.
    static bool useConfig(DeviceHandler& handler, const std::function<bool(const RibbonConfig&)>& fits)
    {
        RibbonHandler& ribbons = *handler.getRibbonHandler();
        // The ribbon handler takes the configuration id while the printer
        // prints both faces (its first answers only initialise).
        for (int i = 0; i < 3; ++i) {
            DuplexSettingInfos duplex;
            duplex._valueKnown = true;
            duplex._defaultKnown = true;
            duplex._enumValue = 1;
            ribbons.GetDuplex(duplex);
        }
        // Applied twice: to each candidate, and then to what the handler really put in force. The
        // null and -1 checks come first because the predicates dereference the configuration.
        const auto usable = [&fits](const RibbonConfig* c) {
            return c != nullptr && c->getRibbonType() != -1 && fits(*c);
        };
        for (RibbonReal* ribbon : ribbons.getModelRibbons()) {
            for (RibbonConfig* config : ribbon->_configs) {
                if (!usable(config)) {
                    continue;
                }
                // Automatic choice goes off before a ribbon is set by hand, and the ribbon is set
                // before the configuration that belongs to it.
                ribbons.setAutoRibbon(false);
                ribbons.setRibbonType(config->getRibbonType());
                ribbons.setCurrentDuplexID(config->_configType);
                // The handler may settle on something other than the candidate. Whatever it has in
                // force is accepted if it fits; otherwise the search goes on with the next one.
                if (usable(ribbons.getCurrentRibbonConfig())) {
                    emit ribbons.onConfigChanged();
                    return true;
                }
            }
        }
        // The handler then keeps the last candidate tried, with the automatic choice off.
        return false;
    }
    // Value 1 means both faces and 0 a single one. Only the page is told; the handler keeps the
    // duplex that useConfig gave it.
    static void deliverDuplex(UvPage& page, int value)
    {
        DuplexSettingInfos duplex;
        duplex._valueKnown = true;
        duplex._defaultKnown = true;
        duplex._enumValue = value;
        page.GetDuplex(duplex);
    }
    // The value runs against intuition: 0 means the optimisation is on and 1 means it is off.
    static void deliverPremium(UvPage& page, int value)
    {
        GUvPremiumSettingInfos premium;
        premium._valueKnown = true;
        premium._defaultKnown = true;
        premium._enumValue = value;
        page.GetGUvPremium(premium);
    }
    // False when the tab is hidden or merely disabled, so a test that needs to know which must ask
    // isTabVisible() itself.
    static bool tabShown(const UvPage& page, int index)
    {
        return page.sidesTabWidget()->isTabVisible(index) && page.sidesTabWidget()->isTabEnabled(index);
    }
    // Of the added ribbon's configurations, 78 and 79 match frontOnly and 77 matches backUv, which
    // also accepts F on both faces. None of them matches noUv, so that one has to come from the
    // model's other ribbons.
    static bool frontOnly(const RibbonConfig& c) { return c.isRectoUV() && !c.isVersoUV(); }
    static bool backUv(const RibbonConfig& c) { return c.isVersoUV(); }
    static bool noUv(const RibbonConfig& c) { return !c.isRectoUV() && !c.isVersoUV(); }

    // Optional so that SetUp can build it after the table is filled and TearDown can destroy it at
    // a chosen moment.
    std::optional<UvRibbonOfTheModel> _uvRibbon;
};

TEST_F(UvPageTest, TheBlocksInOrderAndTheFaceTabs)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    UvPage page(handler, nullptr);
    EXPECT_EQ(page.pageID(), GenericSettingPage::UV_PAGE);
    EXPECT_EQ(page.messageType(), GenericSettingPage::WARNING_MESSAGE);
    ASSERT_NE(page.pageMessage(), nullptr);
    ASSERT_NE(page.messageLabel()->tuple(), nullptr);
    EXPECT_STREQ(page.messageLabel()->tuple()->key(),
                 "QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo");
    ASSERT_NE(page.uvOptionsFront(), nullptr) << "the retransfer printer has the front UV settings";
    const QList<FunctionalWidget*> expected{page.ribbonsDisplayer(), page.uvOptimization(),
                                            page.uvOptionsFront(), page.uvOptionsBack()};
    EXPECT_EQ(page.functionalWidgets(), expected);
    EXPECT_TRUE(page.sidesTabWidget()->property("cardSidesTabWidget").toBool());
    EXPECT_TRUE(page.sidesTabWidget()->tabBarAutoHide());
    ASSERT_EQ(page.sidesTabWidget()->count(), 2);
    EXPECT_EQ(page.sidesTabWidget()->tabText(0), "Front");
    EXPECT_EQ(page.sidesTabWidget()->tabText(1), "Back");
    EXPECT_TRUE(page.sidesTabWidget()->widget(0)->isAncestorOf(page.uvOptionsFront()));
    if (page.uvOptionsBack() != nullptr) {
        EXPECT_TRUE(page.sidesTabWidget()->widget(1)->isAncestorOf(page.uvOptionsBack()));
    }
    // The state before any setting has arrived: one face, optimisation on.
    EXPECT_TRUE(page.duplex() == false && page.uvPremiumOn());
}

TEST_F(UvPageTest, TheTabsFollowTheFPanelsAndTheDuplex)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    UvPage page(handler, nullptr);
    QTreeWidget tree;
    // The tree owns the item; the page is given a pointer to it and hides or shows it.
    auto* entry = new QTreeWidgetItem(&tree);
    page.setTocItem(entry);
    page.setAdvancedMode(true);

    // UV on the front only: the Front tab only.
    ASSERT_TRUE(useConfig(handler, frontOnly)) << "the model has a ribbon with an F panel on the front only";
    // Both faces are printed, so the Back tab can only be missing because the configuration has no
    // F panel there.
    deliverDuplex(page, 1);
    EXPECT_TRUE(tabShown(page, 0));
    EXPECT_FALSE(tabShown(page, 1));
    // Auto-hide goes by the number of tabs, and an invisible tab still counts. The count stays 2,
    // so the bar remains with one tab to be seen.
    EXPECT_FALSE(page.sidesTabWidget()->tabBar()->isHidden());
    EXPECT_TRUE(page.isOptionEnabled());
    EXPECT_FALSE(entry->isHidden());

    // UV on the back: its tab only while both faces are printed.
    ASSERT_TRUE(useConfig(handler, backUv));
    {
        // From 0 to 1 and back to 0 on the same configuration, so the tab must both appear and go
        // away on the duplex alone.
        for (const auto& [duplex, backShown] :
             {std::pair{0, false}, std::pair{1, true}, std::pair{0, false}}) {
            deliverDuplex(page, duplex);
            EXPECT_EQ(tabShown(page, 1), backShown) << duplex;
            EXPECT_EQ(page.sidesTabWidget()->isTabVisible(1), backShown) << duplex;
        }
    }

    // No F panel on either face: the page and its entry go.
    ASSERT_TRUE(useConfig(handler, noUv)) << "the model has a ribbon without F panel";
    EXPECT_FALSE(page.isOptionEnabled());
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
    // Hiding must not be final: a ribbon with an F panel brings the page's option and its entry
    // back.
    ASSERT_TRUE(useConfig(handler, frontOnly));
    EXPECT_TRUE(page.isOptionEnabled());
    EXPECT_FALSE(entry->isHidden());
}

TEST_F(UvPageTest, TheSameDuplexTwiceIsEvaluatedOnce)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    UvPage page(handler, nullptr);
    ASSERT_TRUE(useConfig(handler, frontOnly));
    deliverDuplex(page, 0);
    // Taken after a first delivery, so evaluations caused by the set-up do not count. From n, the
    // first 1 gives n + 1, the repeated 1 leaves it there, and the 0 gives n + 2.
    const int before = page.tabEvaluations();
    deliverDuplex(page, 1);
    deliverDuplex(page, 1);
    EXPECT_EQ(page.tabEvaluations(), before + 1);
    EXPECT_TRUE(page.duplex());
    deliverDuplex(page, 0);
    EXPECT_EQ(page.tabEvaluations(), before + 2);
}

TEST_F(UvPageTest, TheWarningStripShowsWhileTheOptimisationIsOffOnAConfigurationWithAFilmForIt)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    UvPage page(handler, nullptr);
    // Matches 77 and 78 of the added ribbon: F on at least one face, and not the configuration
    // treated apart below.
    const auto uvNot79 = [](const RibbonConfig& c) {
        return (c.isRectoUV() || c.isVersoUV()) && int(c._configType) != UvPage::kConfigYmcFk;
    };
    ASSERT_TRUE(useConfig(handler, uvNot79)) << "the model has a UV configuration other than 79";
    EXPECT_TRUE(page.pageMessage()->isHidden()) << "on at construction";
    deliverPremium(page, 1);
    EXPECT_FALSE(page.uvPremiumOn());
    EXPECT_FALSE(page.pageMessage()->isHidden());
    deliverPremium(page, 0);
    EXPECT_TRUE(page.pageMessage()->isHidden());
    // Left off from here on, so the last two checks depend on the configuration alone.
    deliverPremium(page, 1);
    EXPECT_FALSE(page.pageMessage()->isHidden());
    // The optimisation has no film of its own on configuration 79.
    ASSERT_TRUE(
        useConfig(handler, [](const RibbonConfig& c) { return int(c._configType) == UvPage::kConfigYmcFk; }));
    EXPECT_TRUE(page.pageMessage()->isHidden());
    // No setting is delivered again: the strip returns because the page remembered that the
    // optimisation is off.
    ASSERT_TRUE(useConfig(handler, uvNot79));
    EXPECT_FALSE(page.pageMessage()->isHidden());
}

} // namespace
