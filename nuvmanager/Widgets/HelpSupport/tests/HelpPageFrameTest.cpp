// The help page frame on an emulated printer's real device handler (widgets
// offscreen): its visibility answers, the first block's line, its title and
// its message strips.
#include "HelpPagesFixture.h"

#include <QScrollArea>

namespace {

using helptest::HelpPagesTest;
using helptest::kDirect;
using helptest::TestPage;

// True from setAdvancedMode means that the page has nothing to show in that mode, and false that
// at least one block can be displayed.
TEST_F(HelpPagesTest, ThePageFramesVisibilityAnswers)
{
    DeviceHandler& handler = handlerOf(kDirect);
    TestPage empty(handler, {});
    EXPECT_TRUE(empty.setAdvancedMode(true)) << "no blocks";

    TestPage disabled(handler, {0});
    // The switched-off option decides the answer before any block is asked, so told stays 0
    // although a level 0 block could be shown.
    disabled.setIsOptionEnabled(false);
    EXPECT_TRUE(disabled.setAdvancedMode(true));
    EXPECT_EQ(disabled.counting[0]->told, 0) << "its blocks are not told";

    // Level 1 limits the block to the advanced mode, so the answer turns from true to false when
    // the mode does.
    TestPage advancedOnly(handler, {1});
    EXPECT_TRUE(advancedOnly.setAdvancedMode(false));
    EXPECT_FALSE(advancedOnly.setAdvancedMode(true));

    TestPage two(handler, {0, 0});
    EXPECT_FALSE(lineShown(*two.counting[0])) << "the first block has no line";
    EXPECT_TRUE(lineShown(*two.counting[1]));
    EXPECT_EQ(two.titleLabel()->text(), "Printer status");
    EXPECT_EQ(two.messageStrip(), nullptr);

    for (const auto type : {GenericHelpPage::WarningMessage, GenericHelpPage::InfoMessage}) {
        TestPage message(handler, {0}, type);
        ASSERT_NE(message.messageStrip(), nullptr);
        EXPECT_EQ(message.messageStrip()->objectName(),
                  type == GenericHelpPage::WarningMessage ? "pageMessageWarning" : "pageMessageInfo");
        // A strip inside the scrolled widget would move out of view with the blocks.
        EXPECT_FALSE(message.scrollArea()->widget()->isAncestorOf(message.messageStrip()))
            << "outside the scrolled content";
    }
}

} // namespace
