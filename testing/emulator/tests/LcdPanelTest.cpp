#include "RawClient.h"

#include "nuvemu/ControlChannel.h"
#include "nuvemu/Printer.h"
#include "nuvemu/StatusFlags.h"

#include <gtest/gtest.h>

using nuvemu::ControlChannel;
using nuvemu::Fault;
using nuvemu::Printer;
using nuvemu::StatusFlags;
using rawclient::frame;

namespace {

// Whether the status block of the answer on the wire shows the flag.
bool shown(const nuvemu::Outcome& outcome, const char* flag)
{
    const auto block = rawclient::decodeStatus(rawclient::split(outcome.bytes).block);
    if (!block) {
        return false;
    }
    nuvemu::StatusWords words{block->cfg, block->inf, block->war, block->err, {}, 0};
    for (std::size_t i = 0; i < block->ex.size() && i < words.ex.size(); ++i) {
        words.ex[i] = block->ex[i];
        words.extensionCount = static_cast<int>(i + 1);
    }
    return StatusFlags::find(flag)->isOn(words);
}

bool up(const Printer& printer, const char* flag)
{
    return StatusFlags::find(flag)->isOn(printer.state().status);
}

} // namespace

// A pressed button stays up until a reply has carried it, whatever the
// exchange, then drops: one status read sees it, the next does not.
TEST(LcdPanel, PressedButtonIsReportedOnceThenDrops)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"OK", "INF_LCD_BUT_OK"}, {"RETRY", "INF_LCD_BUT_RETRY"}, {"CANCEL", "INF_LCD_BUT_CANCEL"}};
    for (const auto& [button, flag] : buttons) {
        SCOPED_TRACE(button);
        Printer printer;
        ASSERT_TRUE(printer.pressButton(button));
        EXPECT_TRUE(up(printer, flag));
        EXPECT_TRUE(shown(printer.exchange(""), flag));
        EXPECT_FALSE(up(printer, flag));
        EXPECT_FALSE(shown(printer.exchange(""), flag));

        // A command's reply reports it too.
        ASSERT_TRUE(printer.pressButton(button));
        EXPECT_TRUE(shown(printer.exchange(frame("Rfv")), flag));
        EXPECT_FALSE(up(printer, flag));
    }
}

// Replies that did not carry the whole status leave the button up.
TEST(LcdPanel, ButtonWaitsForAWholeStatus)
{
    Printer printer;
    ASSERT_TRUE(printer.pressButton("RETRY"));
    printer.setStatusEnabled(false);
    printer.exchange(frame("Rfv"));
    EXPECT_TRUE(up(printer, "INF_LCD_BUT_RETRY"));
    printer.setStatusEnabled(true);
    printer.faultNext(Fault::noStatus());
    printer.exchange("");
    printer.faultNext(Fault::cutStatus(4));
    printer.exchange("");
    EXPECT_TRUE(up(printer, "INF_LCD_BUT_RETRY"));
    EXPECT_TRUE(shown(printer.exchange(""), "INF_LCD_BUT_RETRY"));
    EXPECT_FALSE(up(printer, "INF_LCD_BUT_RETRY"));
}

TEST(LcdPanel, ControlChannelPressesAndRefusesOtherNames)
{
    Printer printer;
    EXPECT_EQ(ControlChannel::execute(printer, "press CANCEL"), "ok");
    EXPECT_TRUE(up(printer, "INF_LCD_BUT_CANCEL"));
    for (const char* line : {"press HELP", "press ok", "press", "press OK RETRY"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(ControlChannel::execute(printer, line).rfind("error", 0), std::string::npos);
    }
    EXPECT_FALSE(printer.pressButton("ACK"));
    EXPECT_FALSE(up(printer, "INF_LCD_BUT_ACK"));
}
