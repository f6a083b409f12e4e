// The Montaro printer's laminator pass-through and its answer polls, refused
// requests, given answers, and the state and option bits of its status block.

#include "nuvemu/MontaroProtocol.h"
#include "nuvemu/Printer.h"
#include "nuvemu/PrinterProfile.h"

#include <gtest/gtest.h>

namespace {

using nuvemu::MontaroState;
using nuvemu::Printer;
using nuvemu::PrinterProfile;

// Written from the wire format, not from the emulator's own helper.
std::string hdr(char letter, std::uint32_t length)
{
    // The length goes out high byte first and each cast keeps the low eight bits, so hdr('B', 10)
    // is 1C 42 00 00 00 0A.
    const char b[6] = {'\x1C',
                       letter,
                       static_cast<char>(length >> 24),
                       static_cast<char>(length >> 16),
                       static_cast<char>(length >> 8),
                       static_cast<char>(length)};
    // The count is passed because the header holds zero bytes, at which a plain C string would
    // end.
    return std::string(b, 6);
}

std::string lamRequest(const std::string& command)
{
    // The length counts two zero bytes, the command's own length byte and the command:
    // "\x1BScart\r" has 7 bytes, so the header says 10.
    return hdr('B', static_cast<std::uint32_t>(command.size() + 3)) + std::string("\0\0", 2) +
           static_cast<char>(command.size()) + command;
}

// The answer to a poll: a byte, the 16-bit length w, the text.
std::string poll(const std::string& text, std::size_t w)
{
    // w is separate from the text so that a test can expect a length that does not match it:
    // poll("OK", 40) still says 5 in its header.
    return hdr('R', static_cast<std::uint32_t>(3 + text.size())) + '\0' + static_cast<char>(w >> 8) +
           static_cast<char>(w & 0xFF) + text;
}

class MontaroLaminator : public ::testing::Test
{
protected:
    std::string ask(const std::string& request) { return printer.exchange(request).bytes; }

    // GoogleTest builds a new fixture for each test, so settings and poll counts start afresh.
    Printer printer{PrinterProfile::loadNamed("montaro")};
};

} // namespace

TEST_F(MontaroLaminator, CommandIsAcknowledgedAndItsAnswerComesAtTheGivenPoll)
{
    printer.update([](nuvemu::PrinterState& s) { s.montaro.laminator.answerAtPoll = 3; });
    EXPECT_EQ(ask(lamRequest("\x1BScart\r")), hdr('B', 0));
    EXPECT_EQ(printer.state().montaro.laminator.commands, (std::vector<std::string>{"\x1BScart\r"}));
    const std::string read = hdr('R', 0);
    EXPECT_EQ(ask(read), poll("", 0));
    EXPECT_EQ(ask(read), poll("", 0));
    EXPECT_EQ(ask(read), poll("OK", 2));
    // A new command starts the count again.
    ask(lamRequest("\x1BSce\r"));
    EXPECT_EQ(ask(read), poll("", 0));
}

TEST_F(MontaroLaminator, SilentOtherTextAndAClaimedLength)
{
    const std::string read = hdr('R', 0);
    // Zero keeps the laminator silent however often it is polled.
    printer.update([](nuvemu::PrinterState& s) { s.montaro.laminator.answerAtPoll = 0; });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ask(read), poll("", 0));
    printer.update([](nuvemu::PrinterState& s) {
        // Assigning {} brings the defaults back, so the zero set above is gone and the next poll
        // answers.
        s.montaro.laminator = {};
        s.montaro.laminator.answer = "NO";
    });
    EXPECT_EQ(ask(read), poll("NO", 2));
    printer.update([](nuvemu::PrinterState& s) {
        s.montaro.laminator = {};
        s.montaro.laminator.claimedLength = 40;
    });
    EXPECT_EQ(ask(read), poll("OK", 40));
}

TEST_F(MontaroLaminator, ACommandWhoseLengthByteLiesIsNotTaken)
{
    // The header is right, as 5 bytes follow it. The inner byte also claims 5, but two letters
    // come after it, so the request is acknowledged and no command recorded.
    EXPECT_EQ(ask(hdr('B', 5) + std::string("\0\0\x05", 3) + "ab"), hdr('B', 0));
    EXPECT_TRUE(printer.state().montaro.laminator.commands.empty());
}

TEST_F(MontaroLaminator, RefusedAndGivenAnswersChangeNothing)
{
    printer.update([](nuvemu::PrinterState& s) {
        // A letter in refused gets the 0x15 answer, while an entry in replies is sent as it
        // stands, without a header.
        s.montaro.refused = "=";
        s.montaro.replies['h'] = "given";
    });
    EXPECT_EQ(ask(hdr('=', 1) + "\x01"), std::string("\x1C\x15\0\0\0\0", 6));
    EXPECT_FALSE(printer.state().montaro.reserved);
    EXPECT_EQ(ask(hdr('h', 10)), "given");
    // Requests that follow in the same exchange are answered as usual.
    EXPECT_EQ(ask(hdr('=', 1) + "\x01" + hdr('P', 2) + "\x1BZ"),
              std::string("\x1C\x15\0\0\0\0", 6) + hdr('P', 0));
}

TEST_F(MontaroLaminator, ReserveTwiceAnswersTheSame)
{
    const std::string reserved = hdr('=', 1) + "\x02";
    EXPECT_EQ(ask(hdr('=', 1) + "\x01"), reserved);
    EXPECT_EQ(ask(hdr('=', 1) + "\x01"), reserved);
    EXPECT_TRUE(printer.state().montaro.reserved);
}

TEST_F(MontaroLaminator, StateAndOptionBitsOfTheStatusBlock)
{
    MontaroState m;
    ASSERT_TRUE(m.setState(207, true));
    ASSERT_TRUE(m.setState(33, true));
    ASSERT_TRUE(m.setOption("Laminator", true));
    EXPECT_EQ(m.status[1], 0x04);
    EXPECT_EQ(m.status[7], 0x30);
    ASSERT_TRUE(m.setState(33, false));
    // Clearing 33 takes 0x30 to 0x20, so its mask is 0x10 and the neighbouring bit must survive.
    EXPECT_EQ(m.status[7], 0x20);
    EXPECT_FALSE(m.setState(12, true));
    EXPECT_FALSE(m.setOption("OptionMag", true));
    EXPECT_EQ(m.status[0], MontaroState::kIdle);
    EXPECT_EQ(MontaroState::stateBits().size(), 53u);
}
