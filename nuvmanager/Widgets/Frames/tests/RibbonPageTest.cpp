// The ribbon page: the blocks each printer's page holds (synchronisation or
// front / back options, never both), the printing mode that offers or
// withdraws the page (its first delivery read from the default value), on
// the printers' real device handlers.
#include "RibbonPage.h"

#include "FramesFixture.h"

#include "DeviceConfig.h"
#include "DeviceHandlerHolma.h"
#include "FrontBackOptions.h"
#include "FunctionalWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonInformation.h"
#include "RibbonSynchronization.h"
#include "SettingInfos.h"

#include <QSignalSpy>

#include <InfosClasses.h>

#include <memory>

namespace {

using framestest::FramesTest;
using framestest::kBadge;
using framestest::kCardFormats;
using framestest::kDirect;
using framestest::kRetransfer;
using P = GenericSettingPage;

// A Holma whose flip module could be fitted: both blocks would be
// available, the synchronisation one wins.
class FlipHolma : public DeviceHandlerHolma
{
public:
    using DeviceHandlerHolma::DeviceHandlerHolma;
    // Everything else stays as in the Holma handler, including its ribbon synchronisation, so a
    // page built on this class meets both conditions at once.
    bool isFlipAvailable() const override { return true; }
};

class RibbonPageTest : public FramesTest
{
protected:
    // This static function hides the one of the base class, so the base version has to be called
    // by name. The ribbon table is static and outlives the suite, so it is filled only when still
    // empty.
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }

    // Gives the run-time class names of the page's blocks in the page's own order, so one
    // comparison covers which blocks exist, how many and in what order.
    static QStringList blockKinds(const P& page)
    {
        QStringList names;
        for (const FunctionalWidget* block : page.functionalWidgets()) {
            names << block->metaObject()->className();
        }
        return names;
    }
    // Both values are marked known, so the page is free to choose; which one it takes is what the
    // printing mode test checks.
    static std::unique_ptr<GPrintingModeSettingInfos> printingMode(int current, int defaultValue)
    {
        auto mode = std::make_unique<GPrintingModeSettingInfos>();
        mode->_enumValue = current;
        mode->_enumDefaultValue = defaultValue;
        mode->_valueKnown = true;
        mode->_defaultKnown = true;
        return mode;
    }
};

TEST_F(RibbonPageTest, EachPrinterGetsTheInformationAndEitherSynchronizationOrFrontBack)
{
    const struct
    {
        framestest::PrinterOf printer;
        QStringList blocks;
    } cases[] = {
        {kDirect, {"RibbonInformation", "FrontBackOptions"}},
        {kRetransfer, {"RibbonInformation", "FrontBackOptions"}},
        {kBadge, {"RibbonInformation", "RibbonSynchronization"}},
        {kCardFormats, {"RibbonInformation"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.modelName);
        DeviceHandler& handler = handlerOf(c.printer);
        RibbonPage page(handler);
        EXPECT_EQ(blockKinds(page), c.blocks);
        EXPECT_EQ(page.objectName(), "ribbonPage");
        EXPECT_EQ(page.pageID(), P::RIBBON_PAGE);
        EXPECT_EQ(page.messageType(), P::NO_MESSAGE);
        EXPECT_EQ(page.displayMode(), 1);
        EXPECT_TRUE(page.isOptionEnabled());
        // Each accessor must be null exactly when its block is missing from the list. For
        // kCardFormats, both the synchronisation and the front / back accessors are therefore
        // null.
        EXPECT_EQ(page.ribbonInformation() != nullptr, c.blocks.contains("RibbonInformation"));
        EXPECT_EQ(page.ribbonSynchronization() != nullptr, c.blocks.contains("RibbonSynchronization"));
        EXPECT_EQ(page.frontBackOptions() != nullptr, c.blocks.contains("FrontBackOptions"));
        EXPECT_EQ(handler.hasRibbonSynchronization(), c.blocks.contains("RibbonSynchronization"));
    }
}

TEST_F(RibbonPageTest, WithRibbonSynchronizationThePageNeverHoldsTheFrontBackBlock)
{
    DeviceOfflineInfos record;
    record._deviceID = QString::fromLatin1(kBadge.queue);
    record._name = QString::fromLatin1(kBadge.queue);
    record._modelName = QStringLiteral("Nuvara Holma");
    record._model = kBadge.model;
    record._uri = QString::fromStdString(emulatorOf(kBadge).uri());
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    // The handler is built by hand because the fixture's handlerOf() takes no handler class.
    // Construction and init() are two steps, and both get the same record and the same shared map.
    auto handler = std::make_unique<FlipHolma>(record, false, shared, DeviceComStrategy::NuvManager);
    handler->init(record, shared, DeviceComStrategy::NuvManager);
    // Both conditions have to hold first; if one were false, the missing front / back block would
    // say nothing about which block wins.
    ASSERT_TRUE(handler->isFlipAvailable());
    ASSERT_TRUE(handler->hasRibbonSynchronization());
    {
        // The page works on the handler, so the inner scope destroys the page before the handler
        // is released.
        RibbonPage page(*handler);
        EXPECT_EQ(blockKinds(page), (QStringList{"RibbonInformation", "RibbonSynchronization"}));
        EXPECT_EQ(page.frontBackOptions(), nullptr);
    }
    // The handler goes first, then the entries of the shared map, which this test has to delete
    // itself as the handler was given the map from outside.
    handler.reset();
    qDeleteAll(shared);
}

TEST_F(RibbonPageTest, TheFirstPrintingModeIsReadFromItsDefaultThenFromTheCurrentValue)
{
    const struct
    {
        const char* what;
        int current;
        int defaultValue;
        bool firstOffered;
        // Expected number of visibilityChanged signals, the page being offered at the start. First
        // row: default 1 withdraws it, current 0 offers it, the flipped value 1 withdraws it, so
        // 3. Second row: default 0 changes nothing, current 1 withdraws it, the flipped value 0
        // offers it, so 2.
        int changes;
    } cases[] = {
        {"default rewritable", 0, 1, false, 3},
        {"default ribbon printing", 1, 0, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RibbonPage page(handlerOf(kDirect));
        // The spy is set up before the first delivery, because in the first row that delivery
        // already changes the visibility.
        QSignalSpy changed(&page, &P::visibilityChanged);
        page.GetGPrintingMode(*printingMode(c.current, c.defaultValue));
        EXPECT_EQ(page.isOptionEnabled(), c.firstOffered);
        page.GetGPrintingMode(*printingMode(c.current, c.defaultValue));
        EXPECT_EQ(page.isOptionEnabled(), c.current != 1) << "the current value from then on";
        // 1 - current swaps the two modes, so the third delivery always reverses what the second
        // one set.
        page.GetGPrintingMode(*printingMode(1 - c.current, c.defaultValue));
        EXPECT_EQ(page.isOptionEnabled(), c.current == 1);
        EXPECT_EQ(changed.count(), c.changes);
    }
}

} // namespace
