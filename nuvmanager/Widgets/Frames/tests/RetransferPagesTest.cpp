// The retransfer and no-transfer pages of the emulated Brisca on its real
// device handler: the blocks they hold, the card side tabs that follow the
// ribbon configuration in force and the printer's duplex, the temperature
// warning strip, and the dual deposit tabs on a printer that offers dual
// deposit (no model does: a Brisca handler that says so stands in for one).
#include "FramesFixture.h"
#include "NoTransferPage.h"
#include "RetransfertPage.h"

#include "DeviceConfig.h"
#include "DeviceHandlerBrisca.h"
#include "DualDeposite.h"
#include "FilmInformation.h"
#include "GlobalTranslator.h"
#include "NoTransferAreas.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "RetransferHeating.h"
#include "RetransfertSettings.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <QFrame>
#include <QTabBar>

#include <InfosClasses.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

using framestest::FramesTest;
using framestest::kRetransfer;

// A Brisca that offers the dual deposit of retransfer film.
class DualDepositBrisca : public DeviceHandlerBrisca
{
public:
    using DeviceHandlerBrisca::DeviceHandlerBrisca;
    // The page decides whether to build its side tabs from this answer; apart from it the class
    // behaves as its base.
    bool hasDualDeposit() const override { return true; }
};

class RetransferPagesTest : public FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // The ribbon table is static, so a second test in the same process finds it filled and
        // does not load it again.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    void TearDown() override
    {
        _dualDeposit.reset();
        qDeleteAll(_shared);
        _shared.clear();
        FramesTest::TearDown();
    }

    // The stand-in printer with dual deposit, on the retransfer emulator.
    DeviceHandler& dualDepositHandler()
    {
        // These handlers are created without a parent and belong to `_shared` until TearDown()
        // deletes them. They are needed both by the constructor and by init().
        for (const GenericInfos::InfosType type : InfosHandlerConfig::getInfosTypeWithFilter(
                 InfosHandlerConfig::FLAG_QSETTING | InfosHandlerConfig::FLAG_GLOBAL, 0)) {
            _shared.insert(type, new QSettingInfosHandler(InfosHandlerConfig::getConfig(type).settingsKey,
                                                          nullptr, type, -1));
        }
        DeviceOfflineInfos record;
        record._deviceID = QStringLiteral("RT");
        record._name = QStringLiteral("RT");
        record._modelName = QStringLiteral("Nuvara Brisca");
        record._model = NUVARA_MODEL_BRISCA;
        record._uri = QString::fromStdString(emulatorOf(kRetransfer).uri());
        // Assigning replaces a handler made by an earlier call, so a reference returned before
        // that must no longer be used.
        _dualDeposit =
            std::make_unique<DualDepositBrisca>(record, false, _shared, DeviceComStrategy::NuvManager);
        _dualDeposit->init(record, _shared, DeviceComStrategy::NuvManager);
        return *_dualDeposit;
    }

    // Puts in force a configuration of the model's ribbons that `fits`;
    // false when the model has none.
    static bool useConfig(DeviceHandler& handler, const std::function<bool(const RibbonConfig&)>& fits)
    {
        RibbonHandler& ribbons = *handler.getRibbonHandler();
        // The ribbon handler takes the configuration while both sides are
        // printed (its first answers only initialise).
        for (int i = 0; i < 3; ++i) {
            DuplexSettingInfos duplex;
            duplex._valueKnown = true;
            duplex._defaultKnown = true;
            duplex._enumValue = 1;
            ribbons.GetDuplex(duplex);
        }
        // A configuration counts when it exists, has a known ribbon type and satisfies the
        // caller's condition. The condition is captured by reference, which holds because the
        // lambda does not leave this function.
        const auto usable = [&fits](const RibbonConfig* c) {
            return c != nullptr && c->getRibbonType() != -1 && fits(*c);
        };
        // Takes the first match in the order of the model's ribbons, so a loose condition gives
        // whichever configuration comes first. After a false result the ribbon handler may be left
        // on a configuration that was tried and refused.
        for (RibbonReal* ribbon : ribbons.getModelRibbons()) {
            for (RibbonConfig* config : ribbon->_configs) {
                if (!usable(config)) {
                    continue;
                }
                // Automatic choice is switched off before the type and the duplex configuration
                // are set, so that the values given here are the ones used.
                ribbons.setAutoRibbon(false);
                ribbons.setRibbonType(config->getRibbonType());
                ribbons.setCurrentDuplexID(config->_configType);
                // The condition is tested again on what the ribbon handler reports as current,
                // since the setters may end up on another configuration than the one asked for.
                if (usable(ribbons.getCurrentRibbonConfig())) {
                    emit ribbons.onConfigChanged();
                    return true;
                }
            }
        }
        return false;
    }
    // Calls the page's slot directly and leaves the ribbon handler's own duplex untouched. Being a
    // template, it serves both pages without asking for a common base.
    template <typename Page>
    static void deliverDuplex(Page& page, int value)
    {
        DuplexSettingInfos duplex;
        duplex._valueKnown = true;
        duplex._defaultKnown = true;
        duplex._enumValue = value;
        page.GetDuplex(duplex);
    }
    // A tab that is hidden or merely disabled counts as not shown, so a negative check does not
    // tell which of the two applies.
    static bool tabShown(const NuvQTabWidget* tabs, int index)
    {
        return tabs->isTabVisible(index) && tabs->isTabEnabled(index);
    }
    // The range is 1 to 20 with a default of 10, so the values on both sides of the recommended
    // maximum of 12 are valid ones.
    static std::unique_ptr<RetransfertTempSettingInfos> temperature(int value)
    {
        auto infos = std::make_unique<RetransfertTempSettingInfos>();
        infos->_value = value;
        infos->_defaultValue = 10;
        infos->_minValue = 1;
        infos->_maxValue = 20;
        infos->_valueKnown = true;
        return infos;
    }

    QMap<GenericInfos::InfosType, InfosHandler*> _shared;
    std::unique_ptr<DualDepositBrisca> _dualDeposit;
};

TEST_F(RetransferPagesTest, TheRetransferPageHoldsItsFourBlocksAndNoTabsWithoutDualDeposit)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    ASSERT_FALSE(handler.hasDualDeposit());
    RetransfertPage page(handler, nullptr);
    EXPECT_EQ(page.pageID(), GenericSettingPage::RETRANSFER_PAGE);
    EXPECT_EQ(page.messageType(), GenericSettingPage::WARNING_MESSAGE);
    // The lists are compared element by element, so the order of the blocks is checked along with
    // their presence.
    const QList<FunctionalWidget*> expected{page.ribbonsDisplayer(), page.filmInformation(),
                                            page.retransfertSettings(), page.retransferHeating()};
    EXPECT_EQ(page.functionalWidgets(), expected);
    EXPECT_FALSE(page.ribbonsDisplayer()->hasFilmRow());
    EXPECT_EQ(page.ribbonsDisplayer()->info(), RibbonsDisplayer::RIBBON_INFO_PAGE);
    EXPECT_EQ(page.sidesTabWidget(), nullptr);
    EXPECT_EQ(page.dualDepositeFront(), nullptr);
    EXPECT_EQ(page.dualDepositeBack(), nullptr);
    EXPECT_TRUE(page.isOptionEnabled());

    ASSERT_NE(page.pageMessage(), nullptr);
    // The page itself is not shown in these tests, so isVisible() would be false in any case.
    // isHidden() tells whether the strip itself is hidden, whatever the state of its window.
    EXPECT_TRUE(page.pageMessage()->isHidden()) << "the warning strip starts hidden";
    ASSERT_NE(page.messageLabel()->tuple(), nullptr);
    EXPECT_STREQ(page.messageLabel()->tuple()->key(),
                 "The retransfer temperature value currently defined may reduce the life of the heating "
                 "roller.\nIt is recommended not to exceed the value of 12 to extend the life of the heating "
                 "roller.");

    // Duplex changes, ribbon configurations: nothing to show, the page stays.
    deliverDuplex(page, 1);
    EXPECT_TRUE(page.duplex());
    // The condition accepts whatever has a known ribbon type; what matters is the change signal
    // that useConfig() sends to the page.
    ASSERT_TRUE(useConfig(handler, [](const RibbonConfig&) { return true; }));
    EXPECT_TRUE(page.isOptionEnabled());
    EXPECT_EQ(page.sidesTabWidget(), nullptr);
}

TEST_F(RetransferPagesTest, TheWarningStripFollowsTheRetransferTemperature)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    RetransfertPage page(handler, nullptr);
    // 12 is the highest value without a warning and 13 the lowest with one. The values alternate,
    // so the strip has to change at each step: shown, hidden, shown, hidden.
    for (const auto& [value, shown] :
         {std::pair{13, true}, std::pair{12, false}, std::pair{20, true}, std::pair{1, false}}) {
        // The temperature is handed to the settings block and the strip is looked at on the page,
        // so the link between the two is tested as well.
        page.retransfertSettings()->GetRetransfertTemp(*temperature(value));
        EXPECT_EQ(!page.pageMessage()->isHidden(), shown) << value;
    }
}

TEST_F(RetransferPagesTest, DualDepositTabsFollowTheDuplex)
{
    DeviceHandler& handler = dualDepositHandler();
    RetransfertPage page(handler, nullptr);
    NuvQTabWidget* tabs = page.sidesTabWidget();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->property("cardSidesTabWidget").toBool());
    EXPECT_TRUE(tabs->tabBarAutoHide());
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Front");
    EXPECT_EQ(tabs->tabText(1), "Back");
    // Whether the front block exists depends on the settings that the printer offers. The test
    // asks the same question as the page should, and so holds in either case.
    const bool frontBuilt =
        FunctionalWidget::checkSettingsAvailability(handler, DualDepositeFront::_requestedSettings);
    EXPECT_EQ(page.dualDepositeFront() != nullptr, frontBuilt);
    if (page.dualDepositeFront() != nullptr) {
        EXPECT_TRUE(tabs->widget(0)->isAncestorOf(page.dualDepositeFront()));
        EXPECT_FALSE(page.functionalWidgets().contains(page.dualDepositeFront()))
            << "the dual deposit blocks are outside the page's display handling";
    }
    if (page.dualDepositeBack() != nullptr) {
        EXPECT_TRUE(tabs->widget(1)->isAncestorOf(page.dualDepositeBack()));
    }

    // The handler starts with its model's default ribbon configuration.
    ASSERT_NE(handler.getRibbonHandler()->getCurrentRibbonConfig(), nullptr);
    EXPECT_TRUE(tabShown(tabs, 0));
    EXPECT_FALSE(tabShown(tabs, 1)) << "one side printed: no back tab";
    // Shown, hidden and shown again: the back tab must also return after it has been withdrawn.
    for (const auto& [duplex, back] : {std::pair{1, true}, std::pair{0, false}, std::pair{1, true}}) {
        deliverDuplex(page, duplex);
        EXPECT_TRUE(tabShown(tabs, 0));
        EXPECT_EQ(tabShown(tabs, 1), back) << duplex;
    }
    // The configuration changes while the page's last duplex value is 1, so the back tab is
    // expected to stay.
    ASSERT_TRUE(useConfig(handler, [](const RibbonConfig& c) { return c.isRectoInhibitor(); }));
    EXPECT_TRUE(tabShown(tabs, 0)) << "the dual deposit tabs do not depend on the ribbon's panels";
    EXPECT_TRUE(tabShown(tabs, 1));
    EXPECT_TRUE(page.isOptionEnabled());
}

TEST_F(RetransferPagesTest, TheNoTransferPageHoldsTheRibbonsAndOneAreasBlockPerSide)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    NoTransferPage page(handler, nullptr);
    EXPECT_EQ(page.pageID(), GenericSettingPage::NO_TRANSFER_PAGE);
    EXPECT_EQ(page.pageMessage(), nullptr) << "no message strip";
    EXPECT_TRUE(page.ribbonsDisplayer()->hasFilmRow());
    ASSERT_NE(page.noTransferAreasFront(), nullptr) << "the Brisca has the front no-transfer areas";
    const QList<FunctionalWidget*> expected{page.ribbonsDisplayer(), page.noTransferAreasFront(),
                                            page.noTransferAreasBack()};
    EXPECT_EQ(page.functionalWidgets(), expected);
    NuvQTabWidget* tabs = page.sidesTabWidget();
    EXPECT_TRUE(tabs->property("cardSidesTabWidget").toBool());
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Front");
    EXPECT_EQ(tabs->tabText(1), "Back");
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(page.noTransferAreasFront()));
    if (page.noTransferAreasBack() != nullptr) {
        EXPECT_TRUE(tabs->widget(1)->isAncestorOf(page.noTransferAreasBack()));
    }

    // The magnetic band preset shows its picture beside the areas.
    auto band = std::make_unique<IFNoTransferAreasSettingInfos>();
    band->_value = QStringLiteral("0x150x2032x365");
    band->_valueKnown = true;
    // The value goes straight to the front block, which recognises it as preset 1; a picture that
    // could not be loaded would leave the label's pixmap null.
    page.noTransferAreasFront()->GetIFNoTransferAreas(*band);
    EXPECT_EQ(page.noTransferAreasFront()->shownPreset(), 1);
    EXPECT_EQ(NoTransferAreas::pictureOf(1), "overlay_mag.png");
    EXPECT_FALSE(page.noTransferAreasFront()->pictureLabel()->pixmap().isNull());
}

TEST_F(RetransferPagesTest, TheNoTransferTabsFollowTheInhibitorPanelsAndTheDuplex)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    NoTransferPage page(handler, nullptr);
    NuvQTabWidget* tabs = page.sidesTabWidget();
    // The four combinations of front and back inhibitor panels. Those that no ribbon of the model
    // offers are skipped, and `tried` guards against a loop that checked next to nothing.
    const struct
    {
        bool frontInhibitor;
        bool backInhibitor;
    } configs[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    int tried = 0;
    for (const auto& c : configs) {
        if (!useConfig(handler, [&c](const RibbonConfig& r) {
                return r.isRectoInhibitor() == c.frontInhibitor && r.isVersoInhibitor() == c.backInhibitor;
            })) {
            continue;
        }
        ++tried;
        for (const int duplex : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.frontInhibitor << c.backInhibitor << " duplex " << duplex);
            deliverDuplex(page, duplex);
            EXPECT_EQ(tabShown(tabs, 0), c.frontInhibitor);
            // The back tab needs both the panel and two-sided printing. With a back panel only and
            // duplex 0, neither tab is shown, yet the page stays enabled, because that depends on
            // the panels alone.
            EXPECT_EQ(tabShown(tabs, 1), c.backInhibitor && duplex == 1);
            EXPECT_EQ(page.isOptionEnabled(), c.frontInhibitor || c.backInhibitor)
                << "withdrawn without an inhibitor panel";
        }
    }
    EXPECT_GE(tried, 2) << "the Brisca's ribbons offer configurations with and without inhibitor panels";

    // Without a known ribbon the page is withdrawn.
    ASSERT_TRUE(useConfig(handler, [](const RibbonConfig& r) { return r.isRectoInhibitor(); }));
    ASSERT_TRUE(page.isOptionEnabled());
    RibbonHandler& ribbons = *handler.getRibbonHandler();
    ribbons.setAutoRibbon(false);
    ribbons.setRibbonType(nuvara::Ribbon::Type(-1));
    // The page judges its state again on this signal, so it follows once the type has been set to
    // -1.
    emit ribbons.onConfigChanged();
    EXPECT_FALSE(page.isOptionEnabled());
}

TEST_F(RetransferPagesTest, TheSideTabsAreNamedInTheInterfaceLanguage)
{
    // The retransfer page has side tabs only with dual deposit. On the ordinary handler its tab
    // widget would be null and the loop below would dereference it.
    DeviceHandler& dualDeposit = dualDepositHandler();
    DeviceHandler& handler = handlerOf(kRetransfer);
    RetransfertPage retransfer(dualDeposit, nullptr);
    NoTransferPage noTransfer(handler, nullptr);
    // SetUp() starts in English, so French comes first to prove a real change; the return to
    // English shows that the names are replaced again.
    for (const auto& [language, front, back] :
         {std::tuple{LangFrench, "Recto", "Verso"}, std::tuple{LangEnglish, "Front", "Back"}}) {
        GlobalTranslator::changeLanguage(language, true);
        // The pages are asked explicitly to take up the new language, after the translator has
        // changed.
        retransfer.translateUi();
        noTransfer.translateUi();
        for (const NuvQTabWidget* tabs : {retransfer.sidesTabWidget(), noTransfer.sidesTabWidget()}) {
            EXPECT_EQ(tabs->tabText(0), front);
            EXPECT_EQ(tabs->tabText(1), back);
        }
    }
}

} // namespace
