// The "Resolution and Speed" page: the blocks each printer gets, its
// information strip and the pre-loading rules that show it, and the
// holographic ribbon hiding the resolution block (looked at again on the
// manager's clock while no ribbon is known), on the printers' real device
// handlers and the emulated printers.
#include "FramesFixture.h"
#include "SettingPages.h"

#include "DeviceConfig.h"
#include "DeviceHandlerCorvel2.h"
#include "FunctionalWidget.h"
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
#include <QLabel>
#include <QScrollArea>

#include <InfosClasses.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using framestest::FramesTest;
using framestest::kHangGuardMs;
using G = GenericInfos;
using P = GenericSettingPage;

// Gives the page's blocks as run-time class names, in the order the page lists them, so one
// comparison checks both which blocks exist and how they are ordered. The name comes from the
// meta-object: a block class without its own Q_OBJECT would appear under the name of its nearest
// base that has one.
QStringList kinds(const P& page)
{
    QStringList names;
    for (const FunctionalWidget* block : page.functionalWidgets()) {
        names << block->metaObject()->className();
    }
    return names;
}

// Builds an output tray value as if the printer had answered: current and default value are equal
// and both are flagged as known. The caller owns the result; in calls such as
// GetGOutputTray(*tray(2)) it lives until the end of that statement.
std::unique_ptr<GOutputTraySettingInfos> tray(int value)
{
    auto infos = std::make_unique<GOutputTraySettingInfos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = value;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// Unlike tray(), this marks just the current value as known; the default keeps whatever state the
// constructor gave it.
std::unique_ptr<GCardPreloadingSettingInfos> preloading(bool on)
{
    auto infos = std::make_unique<GCardPreloadingSettingInfos>();
    infos->_value = on;
    infos->_valueKnown = true;
    return infos;
}

// A Corvel 2 whose model had no graphical processing.
class Corvel2WithoutProcessing : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    // The answer no longer depends on the model written in the record, so the test can use an
    // ordinary Corvel 2 record and still get a page without that block.
    bool hasGraphicalProcessing() const override { return false; }
};

// A Corvel 2 without the card pre-loading setting.
class Corvel2WithoutPreloading : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    QList<G::InfosType> getSupportedRealSetting() const override
    {
        // Starts from the real handler's list and takes one type out, so the other settings stay
        // those of a Corvel 2. removeAll also copes with a type that is listed twice or not at
        // all.
        QList<G::InfosType> types = DeviceHandlerCorvel2::getSupportedRealSetting();
        types.removeAll(G::IT_GCardPreloadingSettingInfos);
        return types;
    }
};

// Fixture for the page tests: it loads the ribbon configurations, resets the emulated ribbon after
// each test, and offers helpers to isolate a page from its printer and to wait for a ribbon
// change.
class OptimizationPageTest : public FramesTest
{
protected:
    // This static function hides the base one, so the base must be called by hand or its own suite
    // setup would be skipped. The ribbon table is static and outlives a suite, hence the load only
    // when it is still empty.
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }
    // Puts ribbon type 0 back even when a failed ASSERT left a test early with type 91 loaded;
    // otherwise the next test on this emulator would start with the wrong ribbon. It runs before
    // the base teardown, and the reply is ignored on purpose.
    void TearDown() override
    {
        (void)control(framestest::kDirect, "ribbon type 0");
        FramesTest::TearDown();
    }

    // Describes the emulated direct printer as an offline record, for tests that build their own
    // handler subclass instead of taking one from handlerOf(). The URI is the emulator's own, so
    // such a handler addresses the same emulated printer.
    static void fillCorvel2Record(DeviceOfflineInfos& record)
    {
        record._deviceID = QStringLiteral("D2T2");
        record._name = QStringLiteral("D2T2");
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = framestest::kDirect.model;
        record._uri = QString::fromStdString(emulatorOf(framestest::kDirect).uri());
    }

    // The page on the test's pre-loading values only: its asks are counted
    // instead of reaching the printer, and the printer's values do not
    // reach it.
    static void onTestValuesOnly(DeviceHandler& handler, OptimizationPage& page, int& asks)
    {
        // The null receiver cuts every connection of this signal, so it has to come before the
        // counting lambda is connected below; in the reverse order the counter would be cut too
        // and asks would stay at 0.
        QObject::disconnect(&page, &ConnectedQWidget::AskGCardPreloading, nullptr, nullptr);
        for (const G::InfosType type : {G::IT_GCardPreloadingSettingInfos, G::IT_GOutputTraySettingInfos}) {
            // The lookup may give null for a setting the handler does not have, as with the
            // subclass that drops the pre-loading; there is then no source to disconnect.
            if (InfosHandler* source = handler.getInfosHandlerContainer().getInfosHandler(type)) {
                QObject::disconnect(source, nullptr, &page, nullptr);
            }
        }
        // The page is also the context object, so the connection ends with it. The counter is held
        // by reference and must be alive whenever the signal is emitted.
        QObject::connect(&page, &ConnectedQWidget::AskGCardPreloading, &page, [&asks] { ++asks; });
    }

    // Asks the printer for its ribbon again and again until done() holds. Each round sends one
    // request and gives the answer up to 1000 ms, while the outer wait starts new rounds until
    // kHangGuardMs is used up. The request comes before the first check, so at least one is sent
    // even if done() already holds. The result is false on timeout.
    template <typename Done>
    static bool askRibbonUntil(DeviceHandler& handler, Done done)
    {
        InfosHandler* ribbon = handler.getInfosHandlerContainer().getInfosHandler(G::IT_RibbonInfos);
        return QTest::qWaitFor(
            [&] {
                ribbon->UpdateInfos();
                return QTest::qWaitFor(done, 1000);
            },
            kHangGuardMs);
    }
    // Returns the type of the current ribbon configuration as a plain int, with -1 when there is
    // none, so tests can compare and print it without handling a null pointer.
    static int ribbonInForce(DeviceHandler& handler)
    {
        const RibbonConfig* config = handler.getRibbonHandler()->getCurrentRibbonConfig();
        return config != nullptr ? static_cast<int>(config->getRibbonType()) : -1;
    }
};

TEST_F(OptimizationPageTest, TheBlocksOfEachPrinterAndTheInformationStrip)
{
    const struct
    {
        framestest::PrinterOf printer;
    } cases[] = {{framestest::kDirect}, {framestest::kRetransfer}, {framestest::kBadge}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        OptimizationPage page(handler);
        EXPECT_EQ(page.objectName(), "resolutionAndSpeedPage");
        EXPECT_EQ(page.pageID(), P::RESOLUTION_SPEED_PAGE);
        EXPECT_EQ(page.titleLabel()->text(),
                  QCoreApplication::translate("GenericSettingPage", "Resolution and Speed"));
        // The same three blocks in the same order are expected for all three printers; the two
        // checks on the accessors below derive from this list, so a block taken out of it must
        // also have a null accessor.
        const QStringList expected{"RibbonsDisplayer", "ResolutionPrintSpeed", "GraphicalProcessing"};
        EXPECT_EQ(kinds(page), expected);
        ASSERT_NE(page.ribbonsDisplayer(), nullptr);
        EXPECT_EQ(page.functionalWidgets().first(), page.ribbonsDisplayer());
        EXPECT_EQ(page.resolutionPrintSpeed() != nullptr, expected.contains("ResolutionPrintSpeed"));
        EXPECT_EQ(page.graphicalProcessing() != nullptr, expected.contains("GraphicalProcessing"));

        ASSERT_NE(page.pageMessage(), nullptr);
        EXPECT_EQ(page.messageType(), P::INFO_MESSAGE);
        EXPECT_FALSE(page.pageMessage()->property("warning").toBool());
        // A parent other than the scrolled content means the strip does not move away when the
        // blocks are scrolled.
        EXPECT_NE(page.pageMessage()->parent(), page.scrollContent()) << "under the scroll area";
        EXPECT_EQ(
            page.messageLabel()->text(),
            "The automatic card pre-loading option can be only activated if the \"Card output\" option in "
            "the \"Card\" menu is set to \"Reject box\".");
        // The page is never shown here, so isVisible() would be false in any case. isHidden() on a
        // child widget tells whether it was hidden explicitly, which is what the test needs.
        EXPECT_FALSE(page.pageMessage()->isHidden()) << "nothing hides the strip at construction";
    }
}

TEST_F(OptimizationPageTest, AModelWithoutGraphicalProcessingHasTheRibbonAndResolutionOnly)
{
    DeviceOfflineInfos record;
    fillCorvel2Record(record);
    // The map goes to both the constructor and init(), and its entries belong to the test. The
    // inner block makes the page go first and the handler second; only then are the entries
    // deleted, so neither outlives what it may still use.
    QMap<G::InfosType, InfosHandler*> shared;
    {
        Corvel2WithoutProcessing handler(record, false, shared, DeviceComStrategy::NuvManager);
        handler.init(record, shared, DeviceComStrategy::NuvManager);
        OptimizationPage page(handler);
        EXPECT_EQ(kinds(page), (QStringList{"RibbonsDisplayer", "ResolutionPrintSpeed"}));
        EXPECT_EQ(page.graphicalProcessing(), nullptr);
    }
    qDeleteAll(shared);
}

// Feeds tray and pre-loading values by hand and checks two levels: preloadingMessageActive(),
// which depends on the two values, and the strip itself, which also needs the advanced display.
// For tray 1 with pre-loading off, the message is active in both displays but the strip shows in
// the advanced one alone.
TEST_F(OptimizationPageTest, ThePreloadingMessageRules)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    ASSERT_TRUE(handler.isSettingSupported(G::IT_GCardPreloadingSettingInfos));
    OptimizationPage page(handler);
    int asks = 0;
    onTestValuesOnly(handler, page, asks);
    QFrame& strip = *page.pageMessage();

    const struct
    {
        int tray;
        bool preloading;
        bool advanced;
        bool shown;
    } cases[] = {
        {2, false, true, false}, // REAR, pre-loading off: no message
        {1, false, true, true},  // HOPPER, off: the message in the advanced display
        {1, false, false, false}, {3, false, true, true},
        {1, true, true, false}, // pre-loading on: no message
        {2, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tray " << c.tray << " preloading " << c.preloading << " advanced " << c.advanced);
        page.setAdvancedMode(c.advanced);
        // The counter runs on across the cases, so each one is compared with the count taken just
        // before its tray value: exactly one more ask is expected, whatever the tray.
        const int before = asks;
        page.GetGOutputTray(*tray(c.tray));
        EXPECT_EQ(asks, before + 1) << "a tray asks the pre-loading";
        EXPECT_EQ(page.outputTrayIsRear(), c.tray == 2);
        page.GetGCardPreloading(*preloading(c.preloading));
        EXPECT_EQ(page.preloadingMessageActive(), !c.preloading && c.tray != 2);
        EXPECT_EQ(!strip.isHidden(), c.shown);
    }
    // The display switched later applies the same rule.
    page.GetGOutputTray(*tray(1));
    // Tray 1 with pre-loading off makes the message active, so from here on the display mode alone
    // decides whether the strip is hidden.
    page.GetGCardPreloading(*preloading(false));
    page.setAdvancedMode(false);
    EXPECT_TRUE(strip.isHidden());
    page.setAdvancedMode(true);
    EXPECT_FALSE(strip.isHidden());
}

TEST_F(OptimizationPageTest, WithoutPreloadingTheOutputTrayChangesNothing)
{
    DeviceOfflineInfos record;
    fillCorvel2Record(record);
    QMap<G::InfosType, InfosHandler*> shared;
    {
        Corvel2WithoutPreloading handler(record, false, shared, DeviceComStrategy::NuvManager);
        handler.init(record, shared, DeviceComStrategy::NuvManager);
        ASSERT_FALSE(handler.isSettingSupported(G::IT_GCardPreloadingSettingInfos));
        OptimizationPage page(handler);
        int asks = 0;
        onTestValuesOnly(handler, page, asks);
        page.setAdvancedMode(true);
        // Tray 2 is the value that makes outputTrayIsRear() true on the full handler. Here it
        // stays false and no ask is counted, which shows that the tray value is dropped when
        // pre-loading is not supported.
        page.GetGOutputTray(*tray(2));
        EXPECT_FALSE(page.outputTrayIsRear());
        EXPECT_EQ(asks, 0);
        // Pre-loading off with the tray unknown (not REAR): the message.
        page.GetGCardPreloading(*preloading(false));
        EXPECT_FALSE(page.pageMessage()->isHidden());
    }
    qDeleteAll(shared);
}

// Follows one page through three states: no ribbon known, holographic, then another ribbon. The
// steps build on each other, since the retry started in the first state is what hides the block in
// the second.
TEST_F(OptimizationPageTest, TheHolographicRibbonHidesTheResolutionBlock)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    RibbonHandler* ribbons = handler.getRibbonHandler();
    ASSERT_NE(ribbons, nullptr);
    OptimizationPage page(handler);
    ASSERT_NE(page.resolutionPrintSpeed(), nullptr);
    // Set before the block is checked, so that a hidden block later on is due to the ribbon and
    // not to the simple display.
    page.setAdvancedMode(true);
    ResolutionPrintSpeed& block = *page.resolutionPrintSpeed();

    // No ribbon known: nothing changes, the page looks again in 200 ms of the
    // manager's clock.
    emit ribbons->onConfigChanged();
    EXPECT_EQ(ribbonInForce(handler), -1);
    EXPECT_TRUE(page.ribbonRetry().isActive());
    EXPECT_EQ(page.ribbonRetry().interval(), 200ms);
    EXPECT_FALSE(block.isHidden());

    // The holographic ribbon comes (the handler announces no change from an
    // unknown ribbon): the next look hides the block.
    ASSERT_EQ(control(framestest::kDirect, "ribbon type 91"), "ok");
    ASSERT_TRUE(askRibbonUntil(handler, [&] { return ribbonInForce(handler) == nuvara::Ribbon::HOLO; }))
        << "ribbon in force " << ribbonInForce(handler);
    // Real time has passed while the ribbon was awaited, yet the retry has not fired: it runs on
    // the test's clock, which moves only through advance().
    EXPECT_FALSE(block.isHidden()) << "not before the clock moved";
    // Exactly one retry interval. The wait below then lets the event loop run until the block is
    // hidden.
    clock_.advance(200ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.isHidden(); }, kHangGuardMs));
    EXPECT_FALSE(page.ribbonRetry().isActive());
    // The page's display rule, re-run by the display and the pre-loading
    // values, keeps it hidden.
    page.setAdvancedMode(false);
    page.setAdvancedMode(true);
    page.GetGCardPreloading(*preloading(false));
    EXPECT_TRUE(block.isHidden());

    // Another known ribbon shows it again.
    ASSERT_EQ(control(framestest::kDirect, "ribbon type 0"), "ok");
    ASSERT_TRUE(askRibbonUntil(handler, [&] { return ribbonInForce(handler) == nuvara::Ribbon::YMCKO; }));
    // Signals the change by hand, so the page looks at the ribbon at once and the block can be
    // checked without moving the clock.
    emit ribbons->onConfigChanged();
    EXPECT_FALSE(block.isHidden());
    EXPECT_FALSE(page.ribbonRetry().isActive());
}

} // namespace
