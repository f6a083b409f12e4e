// The settings page base and the Card and Printer pages: the titled column
// of blocks, the message strip, the visibility of a page and of its tree
// entry for the option flag and the two displays, and the blocks each
// printer's pages hold, on the printers' real device handlers.
#include "FramesFixture.h"
#include "SettingPages.h"
#include "SettingsCentralWidget.h"

#include "CardInputOutput.h"
#include "CardSize.h"
#include "DeviceHandlerCorvel2.h"
#include "FunctionalWidget.h"
#include "NuvTranslatedControls.h"
#include "PrinterStandbyMode.h"
#include "PrintingOptions.h"
#include "SettingInfos.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <InfosClasses.h>

namespace {

using framestest::FramesTest;
using P = GenericSettingPage;

// Checks how a settings page arranges its title, blocks and message strip, and when the page and
// its tree entry hide. TestPage feeds hand-made blocks, plain ones and AdvancedBlock ones, to
// GenericSettingPage, so the base's rules can be tried without a concrete page; CardPage and
// PrinterPage are then built as they are. The advanced mode reaches a page either straight through
// setAdvancedMode or by way of a SettingsCentralWidget, whose slot deliverAdvancedMode calls. A
// page steers a tree entry once it knows it, through setTocItem in the hand-made cases and through
// the frame in the other one.
class AdvancedBlock : public FunctionalWidget
{
public:
    AdvancedBlock(DeviceHandler& handler, const char* title) : FunctionalWidget(handler, title, nullptr)
    {
        // A base class member cannot stand in this constructor's initialiser list, so it is set
        // here, after the base constructor has run. With 1 the block hides in the plain display
        // and shows in the advanced one.
        _advancedOnly = 1;
    }
};

// A page of the given display mode holding the given blocks.
class TestPage : public GenericSettingPage
{
public:
    // A displayMode of 0 makes a page of the advanced display alone, 1 a page of both displays.
    // The blocks come without a parent and must be on the heap: laying them out puts them under
    // the page's scroll content, and Qt deletes them with it.
    TestPage(DeviceHandler& handler, int displayMode, const QList<FunctionalWidget*>& blocks,
             MessageType message = NO_MESSAGE, PageID id = CARD_PAGE)
        : GenericSettingPage(handler, id, true, nullptr, message)
    {
        _displayMode = displayMode;
        // The list has to be filled before updateFunctionalWidgets, which is handed no blocks and
        // works from the page's own members; the other way round the layout would be built without
        // them.
        _functionalWidgets = blocks;
        updateFunctionalWidgets(true);
    }
};

class SettingPageBase : public FramesTest
{
protected:
    // Calls the slot by name, so a renamed slot or a changed parameter type shows up as a failed
    // call at run time and not as a build error. The direct connection runs the slot before this
    // returns, so the local infos outlives the call and the caller can check the page at once.
    // ASSERT_TRUE leaves this helper, not the calling test.
    static void deliverAdvancedMode(SettingsCentralWidget& frame, bool advanced)
    {
        DisplayAdvancedModeSettingInfos infos;
        infos._value = advanced;
        infos._valueKnown = true;
        ASSERT_TRUE(QMetaObject::invokeMethod(&frame, "GetDisplayAdvancedMode", Qt::DirectConnection,
                                              Q_ARG(const GenericInfos&, infos)));
    }

    template <typename Block>
    static QStringList kinds(const P& page)
    {
        QStringList names;
        for (const FunctionalWidget* block : page.functionalWidgets()) {
            // The name comes from the meta-object, so a block class without Q_OBJECT would be
            // listed under its nearest base that has one.
            names << block->metaObject()->className();
        }
        return names;
    }
};

TEST(SettingPageTitles, EachPageIdHasItsTitleKey)
{
    // Ids 14 and 16 lie beside valid ones yet have no title, and -1 stands for an id below the
    // range: these must give a null pointer, not an empty string. The keys are the untranslated
    // texts and are compared letter for letter, "Retransfert" included.
    const std::pair<int, const char*> rows[] = {{0, "Ribbon"},
                                                {1, "Card"},
                                                {2, "Resolution and Speed"},
                                                {3, "Colors"},
                                                {4, "No transfer areas"},
                                                {5, "Overlay"},
                                                {6, "Rewrite"},
                                                {7, "UV"},
                                                {8, "Lamination"},
                                                {9, "Magnetic"},
                                                {10, "Scanner"},
                                                {11, "Security"},
                                                {12, "Network"},
                                                {13, "Printer"},
                                                {14, nullptr},
                                                {15, "Retransfert"},
                                                {16, nullptr},
                                                {-1, nullptr}};
    for (const auto& [id, key] : rows) {
        SCOPED_TRACE(id);
        const char* title = P::titleKey(id);
        if (key == nullptr) {
            EXPECT_EQ(title, nullptr);
        } else {
            // Ends the whole test at a missing key, not just this row.
            ASSERT_NE(title, nullptr);
            EXPECT_STREQ(title, key);
        }
    }
}

TEST_F(SettingPageBase, AnEmptyPageIsItsTitleSeparatorAndStretch)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    TestPage page(handler, 1, {}, P::NO_MESSAGE, P::NO_TRANSFER_PAGE);
    EXPECT_EQ(page.titleLabel()->objectName(), "titleDialogLabel");
    EXPECT_EQ(page.titleLabel()->text(),
              QCoreApplication::translate("GenericSettingPage", "No transfer areas"));
    EXPECT_NE(page.findChild<QFrame*>("separatorLine"), nullptr);
    ASSERT_NE(page.mainLayout(), nullptr);
    EXPECT_EQ(page.mainLayout()->parentWidget(), page.scrollContent());
    // The one item is the stretch, so the title and the separator are not part of this layout,
    // which is kept for the blocks and the space below them.
    ASSERT_EQ(page.mainLayout()->count(), 1);
    EXPECT_NE(page.mainLayout()->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(page.pageMessage(), nullptr);
    EXPECT_TRUE(page.scrollArea()->widgetResizable());
    EXPECT_EQ(page.scrollArea()->frameShape(), QFrame::NoFrame);
}

TEST_F(SettingPageBase, TheBlocksInOrderTheFirstWithoutItsLine)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    auto* first = new FunctionalWidget(handler, "First", nullptr);
    auto* second = new FunctionalWidget(handler, "Second", nullptr);
    TestPage page(handler, 1, {first, second});
    // Two blocks and the closing stretch make 3 items.
    ASSERT_EQ(page.mainLayout()->count(), 3);
    EXPECT_EQ(page.mainLayout()->itemAt(0)->widget(), first);
    EXPECT_EQ(page.mainLayout()->itemAt(1)->widget(), second);
    EXPECT_EQ(first->parentWidget(), page.scrollContent());
    // The first block comes right below the page's own separator and gives up its line and top
    // margin; a later block keeps 16 pixels above it.
    EXPECT_EQ(first->contentsMargins().top(), 0);
    EXPECT_EQ(second->contentsMargins().top(), 16);
}

TEST_F(SettingPageBase, TheMessageStripUnderTheScrollArea)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    TestPage page(handler, 1, {}, P::INFO_MESSAGE);
    QFrame* strip = page.pageMessage();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->objectName(), "pageMessage");
    EXPECT_FALSE(strip->property("warning").toBool());
    EXPECT_EQ(page.messageIconLabel()->objectName(), "iconTypeLabel");
    // A null pixmap has the size 0 by 0, so this also proves that an icon was set.
    EXPECT_EQ(page.messageIconLabel()->pixmap().size(), QSize(20, 20));
    EXPECT_EQ(page.messageLabel()->objectName(), "wizardMessageLabel");
    EXPECT_TRUE(page.messageLabel()->wordWrap());
    // In the page's own layout, after the scroll area.
    QLayout* outer = page.layout();
    // indexOf gives -1 for a widget the layout does not hold, so a strip placed inside the scroll
    // content, where it would scroll away with the blocks, fails here too.
    EXPECT_GT(outer->indexOf(strip), outer->indexOf(page.scrollArea()));
    // The change shows in the strip's property alone: messageType() goes on giving the
    // constructor's value, so it cannot tell which look the strip has now.
    page.changeMessageType(P::WARNING_MESSAGE);
    EXPECT_TRUE(strip->property("warning").toBool());
    EXPECT_EQ(page.messageType(), P::INFO_MESSAGE) << "the construction's type stays";
    page.changeMessageType(P::NO_MESSAGE);
    EXPECT_TRUE(strip->property("warning").toBool()) << "no other type changes it";
}

TEST_F(SettingPageBase, WithoutItsOptionThePageAndItsEntryAreHiddenInBothDisplays)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    SettingsCentralWidget frame(handler, QStringLiteral("Printer"));
    P* card = frame.page(P::CARD_PAGE);
    QTreeWidgetItem* entry = frame.item(P::CARD_PAGE);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->tocItem(), entry);
    QSignalSpy changes(card, &P::visibilityChanged);
    // The flag starts out true, so this call changes nothing and must not signal; the next one, to
    // false, gives the first signal.
    card->setIsOptionEnabled(true);
    EXPECT_EQ(changes.count(), 0) << "the same value";
    card->setIsOptionEnabled(false);
    EXPECT_EQ(changes.count(), 1);
    // True, false, true switches the display in both directions. A rule that looked at the display
    // alone would bring the page back on one of these passes.
    for (const bool advanced : {true, false, true}) {
        SCOPED_TRACE(advanced);
        deliverAdvancedMode(frame, advanced);
        EXPECT_TRUE(card->isHidden());
        EXPECT_TRUE(entry->isHidden());
    }
    // The entry alone is checked, because whether the page itself shows also depends on which page
    // the frame's stack has as its current one.
    card->setIsOptionEnabled(true);
    EXPECT_FALSE(entry->isHidden());
}

TEST_F(SettingPageBase, AnAdvancedOnlyPageLeavesWithItsEntry)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    // The tree owns the entry and is declared before the page, so the page is destroyed first and
    // its entry stays valid as long as it may use it.
    QTreeWidget tree;
    auto* entry = new QTreeWidgetItem(&tree);
    auto* plain = new FunctionalWidget(handler, "Plain", nullptr);
    auto* advancedOnly = new AdvancedBlock(handler, "Advanced");
    TestPage page(handler, 0, {plain, advancedOnly});
    page.setTocItem(entry);
    page.setAdvancedMode(true);
    // isHidden reads the widget's own state. isVisible would be false throughout, since the page's
    // blocks and the page are never put on screen in a shown window by this test.
    EXPECT_FALSE(page.isHidden());
    EXPECT_FALSE(entry->isHidden());
    EXPECT_FALSE(advancedOnly->isHidden()) << "re-evaluated for the advanced display";
    page.setAdvancedMode(false);
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
    // Going back shows that leaving is not final: the entry has to return together with the page.
    page.setAdvancedMode(true);
    EXPECT_FALSE(page.isHidden());
    EXPECT_FALSE(entry->isHidden());
}

TEST_F(SettingPageBase, APageOfBothDisplaysKeepsItsEntryItsAdvancedBlocksComeAndGo)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    QTreeWidget tree;
    auto* entry = new QTreeWidgetItem(&tree);
    auto* plain = new FunctionalWidget(handler, "Plain", nullptr);
    auto* advancedOnly = new AdvancedBlock(handler, "Advanced");
    TestPage page(handler, 1, {plain, advancedOnly});
    page.setTocItem(entry);
    // The last pass repeats the first, so a block that came with the advanced display must also go
    // again. With advanced false the expected isHidden is true for the advanced block and false
    // for the plain one.
    for (const bool advanced : {false, true, false}) {
        SCOPED_TRACE(advanced);
        page.setAdvancedMode(advanced);
        EXPECT_FALSE(page.isHidden());
        EXPECT_FALSE(entry->isHidden());
        EXPECT_FALSE(plain->isHidden());
        EXPECT_EQ(advancedOnly->isHidden(), !advanced);
    }
}

TEST_F(SettingPageBase, InTheFramesStackOnlyTheShownPageIsShown)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    QStackedWidget stack;
    // addWidget makes the stack the parent of both pages, which then go with it, and the first
    // page added becomes the current one.
    auto* first = new TestPage(handler, 1, {});
    auto* second = new TestPage(handler, 1, {});
    stack.addWidget(first);
    stack.addWidget(second);
    // Shown before the modes are set, because isVisible is true only if the ancestors are shown as
    // well.
    stack.show();
    first->setAdvancedMode(true);
    // The second page belongs to this display and so passes its own rule, yet it must leave the
    // showing to the stack, which brings it up when it becomes current.
    second->setAdvancedMode(true);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible()) << "a page beside the shown one would cover it";
    stack.setCurrentWidget(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());
}

TEST_F(SettingPageBase, TheCardPageHoldsTheBlocksOfItsPrinter)
{
    // The order of the names counts, as the page's list is compared as a whole. Of the four
    // printers one has neither optional block, and none has both.
    const struct
    {
        framestest::PrinterOf printer;
        QStringList blocks;
    } cases[] = {
        {framestest::kDirect, {"PrintingOptions", "CardInputOutput"}},
        {framestest::kRetransfer, {"PrintingOptions", "CardInputOutput"}},
        {framestest::kBadge, {"PrintingOptions"}},
        {framestest::kCardFormats, {"PrintingOptions", "CardSize"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        CardPage page(handler);
        EXPECT_EQ(page.objectName(), "cardPage");
        EXPECT_EQ(kinds<FunctionalWidget>(page), c.blocks);
        EXPECT_EQ(page.pageMessage(), nullptr);
        // An accessor gives null exactly when its block is not in the list, so callers have to
        // test it before use.
        EXPECT_EQ(page.cardInputOutput() != nullptr, c.blocks.contains("CardInputOutput"));
        EXPECT_EQ(page.cardSize() != nullptr, c.blocks.contains("CardSize"));
        if (page.cardSize() != nullptr) {
            // The numbers run against those of a page's display mode: a level of 0 puts this block
            // in both displays, while a TestPage given 0 shows in the advanced one alone.
            EXPECT_EQ(page.cardSize()->displayLevel(), 0) << "both displays on the Jarvo Flex model";
        }
    }
}

TEST_F(SettingPageBase, ThePrinterPageHoldsTheStandbyBlockOverItsInformation)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    PrinterPage page(handler);
    EXPECT_EQ(page.objectName(), "printerPage");
    ASSERT_NE(page.standbyMode(), nullptr);
    EXPECT_EQ(page.standbyMode()->parent(), page.scrollContent());
    EXPECT_EQ(page.functionalWidgets(), (QList<FunctionalWidget*>{page.standbyMode()}));
    ASSERT_NE(page.pageMessage(), nullptr);
    EXPECT_FALSE(page.pageMessage()->property("warning").toBool());
    // Compared with the source text itself, unlike the title below, which goes through translate;
    // an installed translation of this sentence would therefore break the check.
    EXPECT_EQ(page.messageLabel()->text(),
              "The printer's sleep mode only starts when the software is closed.");
    EXPECT_EQ(page.titleLabel()->text(), QCoreApplication::translate("GenericSettingPage", "Printer"));
}

// A Corvel 2 whose model had neither power-saving delay.
class Corvel2WithoutDelays : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    // Edits its own copy of the base's list. A virtual call made while the base constructor runs
    // would not reach this override, so the shorter list counts from the end of construction, in
    // time for init().
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override
    {
        QList<GenericInfos::InfosType> types = DeviceHandlerCorvel2::getSupportedFakeSetting();
        types.removeAll(GenericInfos::IT_StandBySettingInfos);
        types.removeAll(GenericInfos::IT_SleepModeSettingInfos);
        return types;
    }
};

TEST_F(SettingPageBase, WithoutEitherDelayThePrinterPageIsItsInformationAlone)
{
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("D2T2");
    record._name = QStringLiteral("D2T2");
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = framestest::kDirect.model;
    record._uri = QString::fromStdString(emulatorOf(framestest::kDirect).uri());
    // Declared outside the inner block so that the map outlives the handler and the page, which
    // are both gone when its contents are deleted at the end.
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    {
        Corvel2WithoutDelays handler(record, false, shared, DeviceComStrategy::NuvManager);
        handler.init(record, shared, DeviceComStrategy::NuvManager);
        // Checks the premise first: if the setting were still supported, a missing standby block
        // below would have another cause.
        ASSERT_FALSE(handler.isSettingSupported(GenericInfos::IT_StandBySettingInfos));
        PrinterPage page(handler);
        EXPECT_EQ(page.standbyMode(), nullptr);
        EXPECT_TRUE(page.functionalWidgets().isEmpty());
        ASSERT_NE(page.pageMessage(), nullptr);
        EXPECT_EQ(page.messageLabel()->text(),
                  "The printer's sleep mode only starts when the software is closed.");
    }
    // The map holds plain pointers and does not delete them itself, so this has to come after the
    // handler that worked with them.
    qDeleteAll(shared);
}

} // namespace
