// The settings frame of each printer family, through the printers' real
// device handlers against the emulated printers.
#include "FramesFixture.h"
#include "SettingPages.h"
#include "SettingsCentralWidget.h"

#include "InfosHandler.h"
#include "NuvDropDownMenu.h"
#include "NuvVariant.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>

#include <nuvtest/TreeClicks.h>

namespace {

using framestest::FramesTest;
using framestest::kHangGuardMs;
using framestest::PrinterOf;
using G = GenericInfos;
using P = GenericSettingPage;

// Builds a SettingsCentralWidget on each printer's handler and checks its tree, its page stack and
// how it answers clicks and printer data. frameOf gives a frame whose pending events have run; the
// deliver helpers then call its get slots directly, so a test sets the data the frame sees without
// changing the handler's own. Clicks are mostly given as the tree's itemClicked signal, and the
// result is read from the current page of the stack and from the items' hidden state. The advanced
// mode test takes the full way instead, from the setting's handler to the frame and back.
class SettingsFrame : public FramesTest
{
protected:
    std::unique_ptr<SettingsCentralWidget> frameOf(DeviceHandler& handler)
    {
        auto frame = std::make_unique<SettingsCentralWidget>(handler, QStringLiteral("Printer"));
        // Lets whatever the construction queued or posted arrive now, so that it cannot overwrite
        // data a test delivers later.
        QCoreApplication::processEvents();
        return frame;
    }

    // The tree as text: "Printing(Ribbon,Card),Security".
    static QString treeOf(const QTreeWidget& tree)
    {
        // Hidden items are written too, so the text shows what the tree holds, not what the
        // operator sees. Items without children get no brackets: "Encoding(Magnetic)" but
        // "Security".
        QStringList top;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree.topLevelItem(i);
            QStringList children;
            for (int c = 0; c < item->childCount(); ++c) {
                children << item->child(c)->text(0);
            }
            top << item->text(0) + (children.isEmpty() ? QString() : "(" + children.join(",") + ")");
        }
        return top.join(",");
    }

    // Printer data handed to the frame's get slot alone (the handler keeps
    // what its handlers publish).
    static void deliver(SettingsCentralWidget& frame, const char* slot, const GenericInfos& infos)
    {
        // The argument type must be spelled as the slot declares it, GenericInfos, although the
        // object passed is of a derived type; the reference keeps the derived part for the slot.
        // The call is direct, so the frame has taken the data when this returns.
        ASSERT_TRUE(
            QMetaObject::invokeMethod(&frame, slot, Qt::DirectConnection, Q_ARG(const GenericInfos&, infos)));
    }

    static void deliverDeviceInfos(SettingsCentralWidget& frame, bool magnetic, bool laminator)
    {
        // A fresh record for each call: the two flags are set and the other fields keep their
        // defaults, so both facts have to be given every time.
        DeviceInfos infos;
        infos._hasMagEnc = magnetic;
        infos._hasLaminator = laminator;
        deliver(frame, "GetDeviceInfos", infos);
    }

    static void deliverAdvancedMode(SettingsCentralWidget& frame, bool advanced)
    {
        DisplayAdvancedModeSettingInfos infos;
        infos._value = advanced;
        infos._valueKnown = true;
        deliver(frame, "GetDisplayAdvancedMode", infos);
    }
};

TEST_F(SettingsFrame, EachFamilyGetsItsTree)
{
    // The page count is the number of names that are not groups. For the first printer that is 6
    // under "Printing", 1 under "Encoding" and the 5 other top entries, which makes 12; for the
    // badge printer 5 and 2 make 7.
    const struct
    {
        PrinterOf printer;
        const char* tree;
        qsizetype pages;
    } cases[] = {
        {framestest::kDirect,
         "Printing(Ribbon,Card,Resolution and Speed,Colors,Overlay,Rewrite),Lamination,"
         "Encoding(Magnetic),Scanner,Security,Network,Printer",
         12},
        {framestest::kRetransfer,
         "Printing(Ribbon,UV,No transfer areas,Retransfert,Card,Resolution and Speed,"
         "Colors),Lamination,Encoding(Magnetic),Security,Network,Printer",
         12},
        {framestest::kBadge, "Printing(Ribbon,Card,Resolution and Speed,Colors,Overlay),Security,Printer", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        const auto frame = frameOf(handler);
        EXPECT_EQ(treeOf(*frame->tree()).toStdString(), c.tree);
        // Every page is in the stack; "Printing" opens the ribbon page, the
        // one page made active.
        const QList<P*> pages = frame->pageStack()->findChildren<P*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(pages.size(), c.pages);
        QTreeWidgetItem* printing = frame->tree()->topLevelItem(0);
        // Emitting the tree's signal drives the frame's answer to a click without a shown window
        // or item positions.
        emit frame->tree()->itemClicked(printing, 0);
        EXPECT_EQ(frame->pageStack()->currentWidget(), frame->page(P::RibbonPageID));
        // Counting over the whole stack finds a second active page as well as a missing one.
        int active = 0;
        for (const P* page : pages) {
            active += page->isActive() ? 1 : 0;
        }
        EXPECT_EQ(active, 1);
    }
}

// The tree draws no branch marks: a click on a group shows its first page
// and never folds the group under the pointer; a folded group opens.
TEST_F(SettingsFrame, AClickedGroupStaysOpen)
{
    const auto frame = frameOf(handlerOf(framestest::kDirect));
    // This test uses mouse clicks, which need real item positions, so the window gets a size and
    // is waited for until it is exposed.
    frame->resize(1100, 760);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QTreeWidgetItem* printing = frame->tree()->topLevelItem(0);
    ASSERT_NE(printing, nullptr);
    ASSERT_GT(printing->childCount(), 0);
    // The helper's text gives the group's state after each of three steps: a click while open, a
    // double-click while open and a click while folded. One comparison thus names the step that
    // went wrong.
    EXPECT_EQ(nuvtest::groupAfterClicks(*frame->tree(), printing).toStdString(),
              "open click: open, open double-click: open, folded click: open");
    EXPECT_EQ(frame->pageStack()->currentWidget(), frame->page(P::RibbonPageID));
}

TEST_F(SettingsFrame, EncodingShowsOnlyWithTheEncoderInTheAdvancedMode)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto frame = frameOf(handler);
    // Negative ids name the groups, which have no page of their own: -2 is "Encoding" and -1 is
    // "Printing".
    QTreeWidgetItem* encoding = frame->item(-2);
    ASSERT_NE(encoding, nullptr);
    const struct
    {
        bool magnetic;
        bool advanced;
        bool shown;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    // The rule is magnetic and advanced together. The frame carries over what the previous row
    // delivered, so each row sends both values and does not rely on a starting state.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "magnetic " << c.magnetic << ", advanced " << c.advanced);
        deliverAdvancedMode(*frame, c.advanced);
        deliverDeviceInfos(*frame, c.magnetic, false);
        EXPECT_EQ(!encoding->isHidden(), c.shown);
        // The same rule when the mode comes after the printer information.
        deliverAdvancedMode(*frame, !c.advanced);
        // Switching away and back makes the mode the last thing to arrive. In the row true, true
        // the first switch hides the group and this one must show it again from the remembered
        // printer information.
        deliverAdvancedMode(*frame, c.advanced);
        EXPECT_EQ(!encoding->isHidden(), c.shown);
    }
    // The encoding page keeps its own item hidden until the printer reports
    // the option: a click on "Encoding" then opens nothing.
    emit frame->tree()->itemClicked(frame->item(P::RibbonPageID), 0);
    // The last row above left the group itself shown, so it is the hidden child that stops this
    // click; the ribbon page chosen just before must stay current.
    emit frame->tree()->itemClicked(encoding, 0);
    EXPECT_EQ(frame->pageStack()->currentWidget(), frame->page(P::RibbonPageID));
}

TEST_F(SettingsFrame, TheDisplayNameIsSplitIntoLinesOfFiftyAndTheLaminatorNamed)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto frame = frameOf(handler);
    // A length of exactly 50 must not leave an empty second line, 51 puts one character on it, and
    // 120 splits into 50, 50 and 20.
    const struct
    {
        int characters;
        std::vector<qsizetype> lines;
    } cases[] = {{50, {50}}, {51, {50, 1}}, {120, {50, 50, 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        DeviceOfflineInfos record;
        record._name = QStringLiteral("D2T2");
        record._displayName = QString(QLatin1Char('n')).repeated(c.characters);
        deliver(*frame, "GetDeviceOfflineInfos", record);
        std::vector<qsizetype> lines;
        // Splitting at the line breaks and comparing the lengths checks both the number of lines
        // and where each one ends.
        for (const QString& line : frame->nameLabel()->text().split('\n')) {
            lines.push_back(line.size());
        }
        EXPECT_EQ(lines, c.lines);
    }

    // Printer texts are never markup.
    EXPECT_EQ(frame->nameLabel()->textFormat(), Qt::PlainText);
    DeviceOfflineInfos record;
    record._displayName = QStringLiteral("<b>Desk</b>");
    deliver(*frame, "GetDeviceOfflineInfos", record);
    deliverDeviceInfos(*frame, false, true);
    EXPECT_EQ(frame->nameLabel()->text(), QStringLiteral("<b>Desk</b> + Lamination module"));
    // An offline record sets the label to the bare name again, even though the laminator is still
    // known: translateUi below builds the text anew and the suffix comes back without new device
    // information.
    deliver(*frame, "GetDeviceOfflineInfos", record);
    EXPECT_EQ(frame->nameLabel()->text(), QStringLiteral("<b>Desk</b>"));
    frame->translateUi();
    EXPECT_EQ(frame->nameLabel()->text(), QStringLiteral("<b>Desk</b> + Lamination module"));
}

TEST_F(SettingsFrame, OnlyTheOperatorsToggleSendsTheAdvancedMode)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    InfosHandler* mode = handler.getInfosHandlerContainer()[G::IT_DisplayAdvancedModeSettingInfos];
    ASSERT_NE(mode, nullptr);
    // Puts the shared setting into a known state and lets its publication run out before the frame
    // exists, so the change to true below is a real change.
    mode->changeInfos(NuvVariant(false));
    QCoreApplication::processEvents();
    const auto frame = frameOf(handler);
    QSignalSpy sent(frame.get(), &ConnectedQWidget::SetDisplayAdvancedMode);
    QSignalSpy published(mode, &InfosHandler::newInfos);

    // The setting's own change reaches the switch and the pages, silently.
    mode->changeInfos(NuvVariant(true));
    // The setting's change may reach the frame through the event loop, so the test waits for it,
    // with the guard time as the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->advancedMode(); }, kHangGuardMs));
    EXPECT_TRUE(frame->advancedSwitch()->isChecked());
    EXPECT_TRUE(frame->page(P::CardPageID)->advancedMode());
    EXPECT_EQ(sent.count(), 0);

    // A click sends the new mode once; its publication sends nothing back.
    const int before = static_cast<int>(published.count());
    frame->advancedSwitch()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return published.count() > before; }, kHangGuardMs));
    // A wrong echo would come with the publication just awaited. Running the pending events first
    // gives it the chance to raise the count above 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(sent.count(), 1);
    EXPECT_FALSE(frame->advancedMode());
    EXPECT_FALSE(frame->advancedSwitch()->isChecked());
}

TEST_F(SettingsFrame, AParentWhoseChildrenAreAllHiddenOpensNothing)
{
    DeviceHandler& handler = handlerOf(framestest::kBadge);
    const auto frame = frameOf(handler);
    QTreeWidgetItem* printing = frame->item(-1);
    // Opens a page outside the group first, so that a click that wrongly opened a page would show
    // as a change of the current one.
    emit frame->tree()->itemClicked(frame->item(P::SecurityPageID), 0);
    for (int i = 0; i < printing->childCount(); ++i) {
        printing->child(i)->setHidden(true);
    }
    emit frame->tree()->itemClicked(printing, 0);
    EXPECT_EQ(frame->pageStack()->currentWidget(), frame->page(P::SecurityPageID));
    EXPECT_TRUE(frame->page(P::SecurityPageID)->isActive());

    // "Colors" expands the colour sections of its page.
    printing->child(3)->setHidden(false);
    emit frame->tree()->itemClicked(frame->item(P::GraphicalOptionsPageID), 0);
    const auto* colours = static_cast<GraphicalOptionsPage*>(frame->page(P::GraphicalOptionsPageID));
    EXPECT_TRUE(colours->frontColorMenu()->isExpanded());
    EXPECT_TRUE(colours->backColorMenu()->isExpanded());
    // Opening a page also ends the active state of the one left behind.
    EXPECT_FALSE(frame->page(P::SecurityPageID)->isActive());
}

} // namespace
