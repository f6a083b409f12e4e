// The text command protocol over a real transport (TCP to the printer
// emulator): framing, reply trimming, the status cache, the write's session
// check, several commands, model identification and the URI's query keys.

#include "com/usb/NuvUsbConnectionIo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/io/NuvConnectionIo.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>
#include <nuvara/com/io/NuvModelConnectionIo.h>

#include "EmulatorIoSupport.h"
#include "nuvtest/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using iotest::Clock;
using nuvara::NuvConnectionIo;
using nuvara::NuvHwStatus;
using nuvara::NuvIpConnectionIo;
using nuvemu::Fault;

namespace {

// The most significant byte goes first: 0x08520400 becomes 08 52 04 00. Each cast keeps the low
// eight bits of the shifted value, and the braces build a string of four bytes in which zero bytes
// count too.
std::string be32(std::uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A status block as the printer writes it: 16, CFG, INF, WAR, ERR, 2, the
// session, then one entry (4, word) per extension word.
std::string statusBlock(std::uint32_t cfg, std::uint32_t inf, std::uint32_t war, std::uint32_t err,
                        std::uint16_t session, const std::vector<std::uint32_t>& extensions)
{
    // The fixed part has 1 + 16 + 1 + 2 = 20 bytes, with the session's length byte at offset 17.
    // Each extension adds 5, so the usual block with four of them has 40 bytes. Other tests rely
    // on these offsets.
    std::string block(1, '\x10');
    block += be32(cfg) + be32(inf) + be32(war) + be32(err);
    block += '\x02';
    block += static_cast<char>(session >> 8);
    block += static_cast<char>(session);
    for (std::uint32_t word : extensions) {
        block += '\x04';
        block += be32(word);
    }
    return block;
}

// Runs one channel against one emulator of its own for each test. Nothing is sent while the
// fixture is built, so tests that count exchanges start from zero.
class TextChannel : public ::testing::Test
{
protected:
    nuvemu::Printer& printer() { return emu.printer(); }

    // The bytes of the last exchange that carried a command.
    std::string lastCommandBytes() const
    {
        // The cast is needed because this method is const and the emulator's printer() is not. The
        // record is copied before it is searched.
        const auto exchanges = const_cast<nuvemu::Emulator&>(emu).printer().exchanges();
        // Searched from the end, as a command may be surrounded by exchanges in which the client
        // sent no bytes, such as status reads.
        for (auto it = exchanges.rbegin(); it != exchanges.rend(); ++it) {
            if (!it->received.empty()) {
                return it->received;
            }
        }
        return {};
    }

    // The status cache and the channel's pauses run on it.
    nuvtest::ManualClock clock_;
    iotest::NoCupsServer noCups;
    // Must stand before io: members are built in the order of declaration and io needs the
    // emulator's address. They are destroyed in reverse, so the channel is gone before the
    // emulator is.
    nuvemu::Emulator emu;
    std::unique_ptr<NuvIpConnectionIo> io = iotest::ipIo(emu.uri());
    char reply[256] = {};
};

// Counts the transport writes and can fail the NUL byte that follows a block.
class CountingIo : public NuvIpConnectionIo
{
public:
    using NuvIpConnectionIo::NuvIpConnectionIo;

    // Notes the size that was asked for, not the size the transport took. A block sent in several
    // attempts can therefore add up to more than its length.
    int ioInternalWrite(const char* buf, std::size_t n, int timeoutMs) override
    {
        writes.push_back(n);
        // A write of a single zero byte is taken for the NUL behind a block. With nulResult set,
        // nothing is sent and the given value is returned as the transport's answer.
        if (nulResult && n == 1 && buf[0] == '\0') {
            return *nulResult;
        }
        return NuvIpConnectionIo::ioInternalWrite(buf, n, timeoutMs);
    }

    std::vector<std::size_t> writes;
    // Without a value, the NUL goes to the real transport like any other write.
    std::optional<int> nulResult;
};

} // namespace

TEST_F(TextChannel, CommandGoesOutFramedAndTheReplyComesBackTrimmed)
{
    printer().setReply("Rfv", "  1.2.3\r\n");
    // The result is the length after trimming: 5 for "1.2.3", without the two blanks in front and
    // the CR and LF behind.
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 5);
    EXPECT_STREQ(reply, "1.2.3");
    // ESC, the text, CR, then the NUL; the printer only answers once the
    // client has half-closed, so the exchange itself shows the half-close.
    EXPECT_EQ(lastCommandBytes(), std::string("\x1b\x52\x66\x76\x0d\x00", 6));
    // No status was asked for after the command; the block that came with the reply is what makes
    // the cache fresh.
    EXPECT_TRUE(io->ioIsStatusUpToDate());
}

TEST_F(TextChannel, FramingAddsOnlyWhatTheCommandLacks)
{
    // ESC and CR are added when they are missing and not doubled when they are there, while the
    // NUL is always appended. "Pps;1" grows from 5 to 8 bytes. The lengths are written out because
    // a plain literal would stop at the NUL.
    const struct
    {
        std::string command;
        std::string wire;
    } cases[] = {
        {"Rfv", std::string("\x1bRfv\r\0", 6)},     {"\x1bRfv\r", std::string("\x1bRfv\r\0", 6)},
        {"\x1bRfv", std::string("\x1bRfv\r\0", 6)}, {"Rfv\r", std::string("\x1bRfv\r\0", 6)},
        {"Pps;1", std::string("\x1bPps;1\r\0", 8)},
    };
    for (const auto& c : cases) {
        const int rc = io->ioSendCommand(c.command.data(), c.command.size(), reply, sizeof reply, 5000);
        EXPECT_GT(rc, 0) << c.command;
        EXPECT_EQ(lastCommandBytes(), c.wire) << c.command;
    }
}

TEST_F(TextChannel, EmptyCommandAnswersOkWithoutAnyExchange)
{
    // The 2 is the length of the "OK" that the channel makes up itself.
    EXPECT_EQ(io->ioSendCommand("", reply, sizeof reply, 5000), 2);
    EXPECT_STREQ(reply, "OK");
    // The answer is cut to the buffer like any reply.
    char small[2] = {'x', 'x'};
    // The length decides, not the pointer: "Rfv" with length 0 is an empty command. A buffer of 2
    // bytes has room for one character and the terminating NUL.
    EXPECT_EQ(io->ioSendCommand("Rfv", 0, small, sizeof small, 5000), 1);
    EXPECT_STREQ(small, "O");
    EXPECT_EQ(printer().exchangeCount(), 0u);
}

// The arguments are checked before the channel touches the printer. The count of 0 at the end
// shows that not even the status read that precedes a write took place.
TEST_F(TextChannel, BadArgumentsSendNothing)
{
    EXPECT_EQ(io->ioSendCommand(nullptr, reply, sizeof reply, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io->ioSendCommand("Rfv", nullptr, sizeof reply, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, 0, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io->ioRead(nullptr, 16, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(printer().exchangeCount(), 0u);
}

TEST_F(TextChannel, RepliesAreCutToTheBufferThenTrimmed)
{
    // replyMax includes the terminating NUL, so 4 leaves three characters. The cut comes first: "
    // abcdef" becomes "  a" and then "a". Trimming first would have given "abc".
    const struct
    {
        std::string printerReply;
        std::size_t replyMax;
        std::string expected;
    } cases[] = {
        {"OK", 64, "OK"},
        {"  OK \r\n", 64, "OK"},
        {"\tOK\t", 64, "OK"},
        {" \t\r\n", 64, "\n"}, // only white space: its last character
        {" ", 64, " "},
        {"abcdef", 4, "abc"},  // cut before trimming
        {"ab  cdef", 4, "ab"}, // the cut leaves a blank at the end
        {"  abcdef", 4, "a"},
        {"x", 1, ""},
        {"caf\xc3\xa9 \xff", 64, "caf\xc3\xa9 \xff"}, // bytes above 127 are not white space
        {"line 1\nline 2\n", 64, "line 1\nline 2"},
    };
    for (const auto& c : cases) {
        printer().setReply("Rtst", c.printerReply);
        char out[64];
        // The filler shows whether the reply is terminated: without a NUL, the string built from
        // out would go on into the '#' characters.
        std::memset(out, '#', sizeof out);
        const int rc = io->ioSendCommand("Rtst", out, c.replyMax, 5000);
        EXPECT_EQ(rc, static_cast<int>(c.expected.size())) << "[" << c.printerReply << "]";
        EXPECT_EQ(std::string(out), c.expected) << "[" << c.printerReply << "]";
    }
}

TEST_F(TextChannel, ChunkBeginningWithNulIsNotAReply)
{
    // With an empty text the first byte that arrives is the NUL that ends it.
    printer().setReply("Rtst", "");
    std::memset(reply, '#', sizeof reply);
    const auto start = Clock::now();
    // The call ends in a time-out and not in a reply of length 0, so a caller can tell a silent
    // printer from an answer.
    EXPECT_EQ(io->ioSendCommand("Rtst", reply, sizeof reply, 600), NUVARA_RC_ETIMEOUT);
    // Read again every 10 ms until the time-out is over.
    EXPECT_GE(iotest::msSince(start), 600.0);
    EXPECT_GE(printer().exchangeCount(), 2u);
    EXPECT_EQ(reply[0], '\0'); // a failed command leaves the reply zeroed
}

TEST_F(TextChannel, ReplyWithoutStatusSwitchesReadStatusOffUntilAValidBlock)
{
    printer().setStatusEnabled(false);
    // Switches off the check before a write, which needs a status that this printer no longer
    // sends.
    io->ioSetSessionManagementOn(false, false);
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
    EXPECT_STREQ(reply, "5.1.14");
    // The text was complete and returned as usual. The missing block behind it is what turned
    // status reading off.
    EXPECT_FALSE(io->ioIsReadStatusEnabled());
    io->ioSetSessionManagementOn(true, false);
    // Session management is switched on again but not in use, because the holder of a session is
    // learned from the status.
    EXPECT_FALSE(io->ioUseSessionManagement());
    EXPECT_EQ(io->ioReadStatus(5000), NUVARA_RC_PRINTER_NOSTATUS);
    NuvHwStatus copy;
    EXPECT_EQ(io->ioCopyCachedStatus(&copy), NUVARA_RC_PRINTER_NOSTATUS);

    printer().setStatusEnabled(true);
    // ioReadStatus still asks the printer while reading is off, and a valid block turns it on
    // again. Without this, a channel could not find its way back.
    EXPECT_GT(io->ioReadStatus(5000), 0);
    EXPECT_TRUE(io->ioIsReadStatusEnabled());
    // The setting made above was kept all the time and takes effect once status arrives.
    EXPECT_TRUE(io->ioUseSessionManagement());
}

// Before a write, the channel reads the status and compares the session in it with its own.
// Another session's number stops the command before it is sent.
TEST_F(TextChannel, WriteIsRefusedWhileAnotherSessionHoldsThePrinter)
{
    printer().holdSession(4321);
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), NUVARA_RC_SESSION_EBUSY);
    EXPECT_TRUE(printer().commands().empty());
    // The refused write did not make the channel take over the foreign session's number.
    EXPECT_EQ(io->ioCurrentSession(), 0);

    // Without session management nothing is checked.
    io->ioSetSessionManagementOn(false, false);
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
}

TEST_F(TextChannel, WriteAfterThePrinterDroppedTheSessionTimesTheSessionOut)
{
    ASSERT_GT(io->ioReservePrinter(555, 2000, false), 0);
    EXPECT_EQ(io->ioCurrentSession(), 555);
    // The channel is not told, so from here on it believes in a session that the printer has
    // forgotten.
    printer().releaseSession(); // the session's time-out passed in the printer
    // Without this step the check could use the cached status, which still names session 555, and
    // the loss would go unnoticed.
    clock_.advance(250ms);      // past the cache's freshness
    // The loss is reported once, in place of the command, so the caller learns that its
    // reservation ended. It can then reserve again or simply go on.
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), NUVARA_RC_SESSION_ETIMEOUT);
    EXPECT_FALSE(io->ioIsReserved());
    // The session is forgotten: the next command goes through.
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
}

TEST_F(TextChannel, StatusCacheAndItsCopy)
{
    NuvHwStatus copy;
    EXPECT_EQ(io->ioCopyCachedStatus(nullptr), NUVARA_RC_EPARAMS);
    // Before the first read there is an error code to report and no words to copy.
    EXPECT_EQ(io->ioCopyCachedStatus(&copy), NUVARA_RC_PRINTER_ENOCOM); // nothing read yet
    EXPECT_FALSE(io->ioIsStatusUpToDate());
    EXPECT_EQ(io->ioStatusUpdatedAt(), 0);

    printer().update([](nuvemu::PrinterState& s) {
        s.status.war = 0x00020000;
        s.status.ex[3] = 0x12345678;
    });
    printer().holdSession(777);
    const int n = io->ioReadStatus(5000);
    // The 40 bytes are the fixed 20 and four extensions of 5 bytes each.
    EXPECT_EQ(n, 3 + 40); // empty text, NUL, two bytes, status with four extensions
    EXPECT_TRUE(io->ioIsStatusUpToDate());
    EXPECT_GT(io->ioStatusUpdatedAt(), 0);

    // ioCopyCachedStatus replaces the words that come from the printer but leaves this flag, so a
    // caller can keep a finding of its own across copies.
    copy.set(NUVARA_ESV_OFFLINE, true); // the caller's own word stays
    // A result of 0 or more is the age of the cache in milliseconds; a negative one is the code of
    // the last failed read.
    const int age = io->ioCopyCachedStatus(&copy);
    EXPECT_GE(age, 0);
    EXPECT_LT(age, 1000);
    EXPECT_EQ(copy.cfg(), 0x08520400u);
    EXPECT_EQ(copy.war(), 0x00020000u);
    EXPECT_EQ(copy.ex1(), 0x80000000u);
    EXPECT_EQ(copy.ex4(), 0x12345678u);
    EXPECT_EQ(copy.sessionId(), 777);
    EXPECT_TRUE(copy.isOn(NUVARA_ESV_OFFLINE));

    // The limit is exact: at 199 ms the status is still fresh, at 200 ms it no longer is. Steps of
    // 250 ms elsewhere rely on this.
    clock_.advance(199ms);
    EXPECT_TRUE(io->ioIsStatusUpToDate());
    clock_.advance(1ms);
    EXPECT_FALSE(io->ioIsStatusUpToDate());
}

TEST_F(TextChannel, StatusBlocksThatCannotBeUsedKeepThePreviousWords)
{
    ASSERT_GT(io->ioReadStatus(5000), 0);
    // Changes the emulator after the good read, so that words taken from a bad block would show up
    // as an error word other than 0.
    printer().update([](nuvemu::PrinterState& s) { s.status.err = 0x01000000; });

    // Cut one byte short of the shortest block.
    printer().faultNext(Fault::cutStatus(19));
    EXPECT_EQ(io->ioReadStatus(5000), NUVARA_RC_EUNDEFINED);
    NuvHwStatus copy;
    // The failure is returned, and the words of the last good read are copied all the same. A
    // caller must look at the result before it trusts their age.
    EXPECT_EQ(io->ioCopyCachedStatus(&copy), NUVARA_RC_EUNDEFINED);
    EXPECT_EQ(copy.err(), 0u);

    // A bad session length: the block's words must not leak into the cache.
    std::string bad = std::string("\0\r\n", 3) + statusBlock(1, 2, 3, 4, 0, {});
    // Three bytes of text end and line end come first, then offset 17 of the block holds the
    // session's length. It is 2 in a valid block and becomes 3 here.
    bad[3 + 17] = '\x03';
    printer().faultNext(Fault::garbageReply(bad));
    EXPECT_EQ(io->ioReadStatus(5000), NUVARA_RC_EUNDEFINED);
    io->ioCopyCachedStatus(&copy);
    // The words 1, 2, 3 and 4 stand before the bad byte, so a reader that stored them as it went
    // along would have changed the cache already.
    EXPECT_EQ(copy.cfg(), 0x08520400u);
    EXPECT_EQ(copy.err(), 0u);

    // A block with more than it should carry: the first four extension
    // entries count, the rest is ignored.
    const std::string big = std::string("OK\0\r\n", 5) +
                            statusBlock(0x08520000, 0, 0, 0x01000000, 9, {1, 2, 3, 4, 5, 6}) +
                            std::string(300, '\x04');
    printer().faultOn("Rfv", Fault::garbageReply(big));
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 2);
    EXPECT_STREQ(reply, "OK");
    EXPECT_GE(io->ioCopyCachedStatus(&copy), 0);
    EXPECT_EQ(copy.err(), 0x01000000u);
    // ex1 and ex4 come from the first and fourth of six entries. The entries 5 and 6 and the 300
    // bytes behind them must not shift or overwrite them.
    EXPECT_EQ(copy.ex1(), 1u);
    EXPECT_EQ(copy.ex4(), 4u);
    EXPECT_EQ(copy.sessionId(), 9);
}

TEST_F(TextChannel, RepliesThatAreNotRepliesFailClearly)
{
    // With session management off, no status read precedes the write, and the code comes from the
    // command's own exchange.
    io->ioSetSessionManagementOn(false, false);
    const struct
    {
        const char* what;
        Fault fault;
        int rc;
    } cases[] = {
        {"line noise without NUL", Fault::garbageReply(), NUVARA_RC_PRINTER_EREPLY},
        {"cut inside the text", Fault::cutReply(3), NUVARA_RC_PRINTER_EREPLY},
        {"closed without a byte", Fault::cutReply(0), NUVARA_RC_PRINTER_ENOCOM},
        {"connection reset", Fault::reset(), NUVARA_RC_PRINTER_ENOCOM},
    };
    for (const auto& c : cases) {
        // The fault applies to one exchange, which is why the second call in the same round can
        // succeed.
        printer().faultOn("Rfv", c.fault);
        std::memset(reply, '#', sizeof reply);
        EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), c.rc) << c.what;
        // The '#' written before is gone: a failed command leaves an empty text and no part of the
        // broken reply.
        EXPECT_EQ(reply[0], '\0') << c.what;
        // The channel recovers with the next exchange.
        EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6) << c.what;
    }
    // Cut after the text's NUL: the text is whole, the status is missing.
    printer().faultOn("Rfv", Fault::cutReply(8));
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
    EXPECT_FALSE(io->ioIsReadStatusEnabled());
}

TEST_F(TextChannel, ReplyLargerThanTheReadBufferIsCutToIt)
{
    io->ioSetSessionManagementOn(false, false);
    printer().setReply("Rbig", std::string(3000, 'A'));
    // Larger than the channel's own read buffer of 2048 bytes, so the cut seen below comes from
    // the channel and not from the caller. The zeros of the vector also end the text.
    std::vector<char> big(4096);
    EXPECT_EQ(io->ioSendCommand("Rbig", big.data(), big.size(), 5000), 2048);
    EXPECT_EQ(std::string(big.data()), std::string(2048, 'A'));
    // The rest of the long reply must not turn up as the answer to the next command.
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
}

TEST_F(TextChannel, StatusOffInTheUriComesBackWithAValidBlock)
{
    // The query key acts as a starting value, not as a lock: the first reply with a valid block
    // switches status reading on.
    auto quiet = iotest::ipIo(emu.uri() + "?disableStatus=1");
    EXPECT_FALSE(quiet->ioIsReadStatusEnabled());
    EXPECT_FALSE(quiet->ioUseSessionManagement());
    EXPECT_EQ(quiet->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
    EXPECT_EQ(printer().exchangeCount(), 1u); // no status read before the write
    EXPECT_TRUE(quiet->ioIsReadStatusEnabled());
    EXPECT_TRUE(quiet->ioUseSessionManagement());
}

TEST_F(TextChannel, KivraChannelNeverReadsStatusNorManagesSessions)
{
    auto kivra = iotest::ipIo(emu.uri() + "?modelId=48");
    EXPECT_TRUE(kivra->ioIsKivra());
    EXPECT_EQ(kivra->model(), NUVARA_MODEL_KIVRA2);
    // The model number alone makes the channel a Kivra one, and session management is off from the
    // start.
    EXPECT_FALSE(kivra->ioIsSessionManagementOn());
    EXPECT_EQ(kivra->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
    // The emulator does send a status block behind this reply. On another channel it would have
    // switched reading on, here it does not.
    EXPECT_FALSE(kivra->ioIsReadStatusEnabled()); // whatever arrives
    EXPECT_EQ(kivra->ioStatusEnable(), NUVARA_RC_EUNSUPPORTED);
    // Both start with values that mean a ready printer, so the checks show that they are
    // overwritten although the call returns an error.
    nuvara::MajorState major = nuvara::MajorState::READY;
    nuvara::MinorState minor = nuvara::MinorState::PRINTER_READY;
    EXPECT_EQ(kivra->ioReadState(&major, &minor, 5000), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(major, nuvara::MajorState::OFF);
    EXPECT_EQ(minor, nuvara::MinorState::PRINTER_STATUS_DISABLED);

    // The route-selecting channel makes a channel Kivra after it was built.
    io->ioSetIsKivra(true);
    EXPECT_FALSE(io->ioIsReadStatusEnabled());
    EXPECT_FALSE(io->ioUseSessionManagement());
}

TEST_F(TextChannel, UriQueryGivesTheModelOrLeavesItToThePrinter)
{
    // The emulator reports itself as a Corvel 2 (35); a model the URI gives
    // is taken without asking, anything else leaves the model to "Rtp".
    const struct
    {
        const char* query;
        nuvara_model_e model;
        bool asked;
    } cases[] = {
        {"?modelId=7", NUVARA_MODEL_CORVEL, false},
        {"?modelId=7&modelId=15", NUVARA_MODEL_CORVEL, false}, // the first counts
        {"?model=Fenwa", NUVARA_MODEL_FENWA, false},
        {"?modelId=&model=Fenwa", NUVARA_MODEL_FENWA, false},
        {"?modelId=15&model=Corvel", NUVARA_MODEL_FENWA, false},
        {"?type=nuvara&modelId=45", NUVARA_MODEL_BRISCA, false},
        {"?modelId=7abc", NUVARA_MODEL_CORVEL_2, true},
        {"?modelId=abc", NUVARA_MODEL_CORVEL_2, true},
        {"?modelId=%207", NUVARA_MODEL_CORVEL_2, true},
        {"?modelId=99999999999", NUVARA_MODEL_CORVEL_2, true}, // beyond int
        {"?modelId=-7", NUVARA_MODEL_CORVEL_2, true},
        {"?modelId=999", NUVARA_MODEL_CORVEL_2, true}, // no row
        {"?modelId=abc&model=Fenwa", NUVARA_MODEL_CORVEL_2, true},
        {"?model=NoSuchPrinter", NUVARA_MODEL_CORVEL_2, true},
        {"", NUVARA_MODEL_CORVEL_2, true},
    };
    for (const auto& c : cases) {
        printer().clearRecord();
        std::unique_ptr<NuvIpConnectionIo> channel;
        ASSERT_NO_THROW(channel = iotest::ipIo(emu.uri() + c.query)) << c.query;
        // The model is found on the first call of model(), so this has to run before the commands
        // are fetched below.
        EXPECT_EQ(channel->model(), c.model) << c.query;
        EXPECT_EQ(channel->mark(), nuvara::Device::findMark(c.model)) << c.query;
        const auto commands = printer().commands();
        const bool asked = std::find(commands.begin(), commands.end(), "Rtp") != commands.end();
        EXPECT_EQ(asked, c.asked) << c.query;
    }
}

TEST_F(TextChannel, ModelIsIdentifiedFromTypeNameAndOemCodeOnce)
{
    // The type reply still says 35. The OEM code turns that into the other brand's model, so
    // neither answer is enough alone.
    printer().update([](nuvemu::PrinterState& s) { s.oemCode = 1; }); // a Corvel 2 sold as Pico 2
    EXPECT_EQ(io->model(), NUVARA_MODEL_ARDWYN_PICO_2);
    EXPECT_EQ(io->mark(), NUVARA_MARK_ARDWYN);
    const auto commands = printer().commands();
    // Two questions in the frame of a session: reserve, type, OEM code, release. The call of
    // mark() above added nothing to them.
    ASSERT_EQ(commands.size(), 4u);
    // rfind with position 0 tests for a prefix. The session number that follows is left out of the
    // comparison.
    EXPECT_EQ(commands[0].rfind("Psid;", 0), 0u);
    EXPECT_EQ(commands[1], "Rtp");
    EXPECT_EQ(commands[2], "Roem");
    EXPECT_EQ(commands[3], "Psid;0;45");
    io->model();
    // Still 4 after another call: a model that was identified is kept.
    EXPECT_EQ(printer().commands().size(), 4u);

    // A failed identification is asked again next time.
    auto other = iotest::ipIo(emu.uri());
    printer().faultOn("Rtp", Fault::reset());
    // The failure is returned but not kept, or the channel would stay without a model for its
    // whole life.
    EXPECT_EQ(other->model(), NUVARA_MODEL_INVALIDMODEL);
    EXPECT_EQ(other->model(), NUVARA_MODEL_ARDWYN_PICO_2);

    // Marks and models given by the route are never asked.
    auto given = iotest::ipIo(emu.uri());
    printer().clearRecord();
    // The channel has not identified itself yet, so the given pair is what keeps it from asking.
    given->ioSetMarkModel(NUVARA_MARK_NUVARA, NUVARA_MODEL_FENWA);
    EXPECT_EQ(given->model(), NUVARA_MODEL_FENWA);
    EXPECT_EQ(given->mark(), NUVARA_MARK_NUVARA);
    EXPECT_EQ(printer().exchangeCount(), 0u);
}

TEST_F(TextChannel, SeveralCommandsUnderOneReservation)
{
    // The old entry must be gone afterwards: the vector is replaced and not appended to.
    std::vector<std::string> replies{"stale"};
    // The result is the number of replies. The whole sequence has one time-out of 10000 ms, passed
    // once.
    EXPECT_EQ(io->ioSendCommands({"Rfv", "Rsn", "Rkn"}, &replies, 10000), 3);
    EXPECT_EQ(replies, (std::vector<std::string>{"5.1.14", "K2A00123", "KH-4521"}));
    const auto commands = printer().commands();
    // Reserve, three commands and release. Had each command made its own reservation, there would
    // be nine.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].rfind("Psid;", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(commands.begin() + 1, commands.end() - 1),
              (std::vector<std::string>{"Rfv", "Rsn", "Rkn"}));
    EXPECT_EQ(commands.back(), "Psid;0;45");
    EXPECT_EQ(printer().session(), 0);

    EXPECT_EQ(io->ioSendCommands({"Rfv"}, nullptr, 10000), NUVARA_RC_EPARAMS);

    // The first failure ends the sequence; the printer is released all the same.
    printer().clearRecord();
    // The second of three commands fails. "Rkn" must not be sent then, but the release still has
    // to be, or the printer would stay reserved for others.
    printer().faultOn("Rsn", Fault::reset());
    EXPECT_EQ(io->ioSendCommands({"Rfv", "Rsn", "Rkn"}, &replies, 10000), NUVARA_RC_PRINTER_ENOCOM);
    const auto failed = printer().commands();
    EXPECT_EQ(std::count(failed.begin(), failed.end(), "Rkn"), 0);
    EXPECT_EQ(failed.back(), "Psid;0;45");
    EXPECT_EQ(printer().session(), 0);
}

TEST_F(TextChannel, StatusRequestAndStatusEnable)
{
    printer().update([](nuvemu::PrinterState& s) { s.status.inf = 0x00080000; });
    // The status comes as the reply to the text command "Rpst" and goes to the same cache that a
    // status read fills.
    EXPECT_GT(io->ioSendStatusRequest(5000), 0);
    NuvHwStatus copy;
    EXPECT_GE(io->ioCopyCachedStatus(&copy), 0);
    EXPECT_EQ(copy.inf(), 0x00080000u);

    // A reply that is no status text refreshes nothing.
    printer().setReply("Rpst", "not a status");
    // The exchange itself worked, so the result is positive. A caller has to ask the cache to
    // learn that the text could not be read.
    EXPECT_GT(io->ioSendStatusRequest(5000), 0);
    EXPECT_EQ(io->ioCopyCachedStatus(&copy), NUVARA_RC_EUNDEFINED);

    // A failed request is recorded as the cache's failure.
    printer().resetCommands();
    printer().faultOn("Rpst", Fault::reset());
    EXPECT_EQ(io->ioSendStatusRequest(5000), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(io->ioCopyCachedStatus(&copy), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(copy.inf(), 0x00080000u); // the words stay

    printer().setStatusEnabled(false);
    printer().clearRecord();
    // Works while the printer sends no status: "Pps;1" goes out alone, without a reservation or a
    // status request around it.
    EXPECT_EQ(io->ioStatusEnable(), 0);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Pps;1"}));
    EXPECT_TRUE(printer().state().statusEnabled);
    EXPECT_TRUE(io->ioIsSessionManagementOn()); // switched back on after the exchange

    printer().setReply("Pps", "ERR BAD PARAMETER");
    // The refusal is a valid reply as text, so it has to be recognised and turned into an error
    // code.
    EXPECT_EQ(io->ioStatusEnable(), NUVARA_RC_EUNDEFINED);
}

TEST_F(TextChannel, StateFromAFreshStatusRead)
{
    nuvara::MajorState major{};
    nuvara::MinorState minor{};
    EXPECT_EQ(io->ioReadState(&major, &minor, 5000), 0);
    EXPECT_EQ(major, nuvara::MajorState::READY);
    EXPECT_EQ(minor, nuvara::MinorState::PRINTER_READY);
    // This flag is not one of the printer's words but is set by the channel after it worked out
    // the state.
    EXPECT_TRUE(io->ioGetCachedStatus().isOn(NUVARA_ESV_SUPERVISED));

    printer().setStatusEnabled(false);
    io->ioSetSessionManagementOn(false, false);
    // ioReadState can report disabled status once the channel has seen a reply without a block,
    // which this command provides.
    io->ioSendCommand("Rfv", reply, sizeof reply, 5000); // learns that status is off
    EXPECT_EQ(io->ioReadState(&major, &minor, 5000), 0);
    EXPECT_EQ(minor, nuvara::MinorState::PRINTER_STATUS_DISABLED);

    nuvtest::DeadPort dead(nuvtest::DeadPort::Kind::Refusing);
    auto unreachable = iotest::ipIo(dead.uri());
    // The result is 0 even without a connection: an unreachable printer is a state to report, OFF
    // and PRINTER_OFFLINE, and not a failure of the call.
    EXPECT_EQ(unreachable->ioReadState(&major, &minor, 5000), 0);
    EXPECT_EQ(major, nuvara::MajorState::OFF);
    EXPECT_EQ(minor, nuvara::MinorState::PRINTER_OFFLINE);
    EXPECT_TRUE(unreachable->ioGetCachedStatus().isOn(NUVARA_ESV_OFFLINE));
}

TEST_F(TextChannel, BriscaFromTheModelOrFromTheStatus)
{
    // The model in the URI is enough, no status has to be read for it.
    EXPECT_TRUE(iotest::ipIo(emu.uri() + "?modelId=45")->ioIsBrisca());
    EXPECT_FALSE(io->ioIsBrisca());
    printer().update([](nuvemu::PrinterState& s) { s.status.cfg |= 0x20000000; }); // NUVARA_CFG_R02
    // The flag is set in the printer, but the channel learns of it with this read. Without it the
    // answer would stay false.
    ASSERT_GT(io->ioReadStatus(5000), 0);
    EXPECT_TRUE(io->ioIsBrisca());
}

TEST_F(TextChannel, BlocksGoInPacketsFollowedByTheNulByte)
{
    // A packet has at most 262144 bytes; one byte more does not make it larger.
    EXPECT_EQ(io->ioWritePacketSize(0), 0u);
    EXPECT_EQ(io->ioWritePacketSize(10), 10u);
    EXPECT_EQ(io->ioWritePacketSize(262144), 262144u);
    EXPECT_EQ(io->ioWritePacketSize(262145), 262144u);

    CountingIo counting(emu.uri());
    counting.ioSetSessionManagementOn(false, false);
    const std::string block(600000, 'd');
    EXPECT_EQ(counting.ioWrite(block.data(), block.size(), 10000), 600000);
    // 600000 bytes make two full packets and one of 75712, and the NUL is the fourth write. There
    // may be more, since the transport can take less than it was offered.
    ASSERT_GE(counting.writes.size(), 4u);
    std::size_t total = 0;
    for (std::size_t i = 0; i + 1 < counting.writes.size(); ++i) {
        EXPECT_LE(counting.writes[i], 262144u);
        total += counting.writes[i];
    }
    // At least and not exactly, because the sizes are those asked for and the rest of a partial
    // write is counted again.
    EXPECT_GE(total, block.size());
    EXPECT_EQ(counting.writes.back(), 1u);
    EXPECT_GT(counting.ioReadStatus(5000), 0); // ends the exchange
    printer().waitForExchanges(1, 5s);
    const auto data = printer().lastExchange()->data();
    ASSERT_EQ(data.size(), 1u);
    // The emulator received the block in one piece: the packet borders leave no trace, and the NUL
    // is not part of the data.
    EXPECT_EQ(data[0], block);

    EXPECT_EQ(counting.ioWrite("", 0, 5000), 0); // nothing, not even the NUL
}

TEST_F(TextChannel, FailedNulByteFailsTheWriteUnlessAllowed)
{
    CountingIo counting(emu.uri());
    counting.ioSetSessionManagementOn(false, false);
    // A negative code of the transport is passed on, while 0 and -1 become NUVARA_RC_EUNDEFINED.
    // With the failure allowed, the result is the 3 bytes of the block, which did go out.
    const struct
    {
        int nulResult;
        bool allowed;
        int rc;
    } cases[] = {
        {NUVARA_RC_PRINTER_ENOCOM, false, NUVARA_RC_PRINTER_ENOCOM},
        {NUVARA_RC_ETIMEOUT, false, NUVARA_RC_ETIMEOUT},
        {NUVARA_RC_PRINTER_ENOCOM, true, 3},
        {0, false, NUVARA_RC_EUNDEFINED}, // the NUL did not go
        {0, true, 3},
        {-1, false, NUVARA_RC_EUNDEFINED},
    };
    for (const auto& c : cases) {
        counting.nulResult = c.nulResult;
        EXPECT_EQ(counting.ioWriteExt("abc", 3, true, c.allowed, 5000), c.rc)
            << c.nulResult << (c.allowed ? " allowed" : "");
    }
    // Without the NUL byte nothing is asked of it.
    counting.writes.clear();
    // nulResult still holds the -1 of the last row. The result of 3 and the single recorded write
    // show that no NUL was attempted.
    EXPECT_EQ(counting.ioWriteExt("abc", 3, false, false, 5000), 3);
    EXPECT_EQ(counting.writes, (std::vector<std::size_t>{3}));
}

TEST_F(TextChannel, BlockingWriteReadsTheAcknowledgement)
{
    io->ioSetSessionManagementOn(false, false);
    const std::string frame = "\x1bRok\r";
    // The 5 is the length of the frame with its ESC and CR, not that of the printer's answer.
    EXPECT_EQ(io->ioBlockingWrite(frame.data(), frame.size(), 5000), 5);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Rok"}));
}

TEST_F(TextChannel, ClearingThePrinterReplyBufferSendsEscAndNul)
{
    io->ioSetSessionManagementOn(false, false);
    EXPECT_GT(io->ioInternalClearPrinterReply(5000), 0);
    // No CR is sent, so the printer has no command to answer.
    EXPECT_EQ(lastCommandBytes(), std::string("\x1b\0", 2));
}

TEST_F(TextChannel, SynchronisationModesOfTransportsThatNeedThem)
{
    // Mode 1 empties the printer's reply buffer before each command, mode 2
    // waits 50 ms between a command and its reply.
    struct SynchroIo : NuvIpConnectionIo
    {
        // The mode is a property of the transport, so it is fed in through an override and needs
        // no other transport class.
        SynchroIo(const std::string& uri, int mode) : NuvIpConnectionIo(uri), mode(mode) {}
        int ioGetSynchroMode() override { return mode; }
        int mode;
    };

    SynchroIo clearing(emu.uri(), 1);
    clearing.ioSetSessionManagementOn(false, false);
    EXPECT_EQ(clearing.ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
    auto exchanges = printer().exchanges();
    // Clearing is an exchange of its own. It has to come before the command, or it would throw
    // away the reply it makes room for.
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].received, std::string("\x1b\0", 2));
    EXPECT_EQ(exchanges[1].commands(), (std::vector<std::string>{"Rfv"}));

    SynchroIo waiting(emu.uri(), 2);
    waiting.ioSetSessionManagementOn(false, false);
    printer().clearRecord();
    // The clock also holds the pauses of the first channel. Counting starts behind them, so that
    // they cannot stand in for the one expected here.
    const int pausesBefore = clock_.sleeps();
    EXPECT_EQ(waiting.ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
    const auto pauses = clock_.pauses();
    EXPECT_EQ(std::count(pauses.begin() + pausesBefore, pauses.end(), 50ms), 1); // the synchro wait
    // A single exchange: mode 2 waits but does not clear the reply buffer as mode 1 does.
    EXPECT_EQ(printer().exchangeCount(), 1u);
}

// The scheme must match exactly from the first character on: upper case, a leading blank or an
// extra letter in front are not accepted. An address that cannot be used gives a null pointer and
// no exception.
TEST(NuvConnectionIoBuild, SchemeChoosesTheChannel)
{
    enum class Kind
    {
        None,
        Tcp,
        Usb,
        Model
    };
    const struct
    {
        const char* uri;
        Kind kind;
    } cases[] = {
        {"socket://127.0.0.1:9100", Kind::Tcp},
        {"socket://127.0.0.2?type=nuvara&modelId=35", Kind::Tcp},
        {"socket://127.0.0.1:99999", Kind::None}, // no such port
        {"socket://[::1", Kind::None},            // does not parse
        {"usb://Nuvara/Corvel%202", Kind::Usb},
        {"model://Corvel 2", Kind::Model},
        {"secure://127.0.0.1", Kind::None},
        {"xsocket://127.0.0.1", Kind::None},
        {" socket://127.0.0.1", Kind::None},
        {"SOCKET://127.0.0.1", Kind::None},
        {"127.0.0.1", Kind::None},
        {"", Kind::None},
    };
    for (const auto& c : cases) {
        std::unique_ptr<NuvConnectionIo> io;
        ASSERT_NO_THROW(io = NuvConnectionIo::build(c.uri)) << c.uri;
        EXPECT_EQ(io != nullptr, c.kind != Kind::None) << c.uri;
        if (!io) {
            // A null channel was expected for this row, or the check above has failed already;
            // there is nothing left to look at.
            continue;
        }
        // The address is kept as it was given, with its query and its escaped blank.
        EXPECT_EQ(io->uri(), c.uri);
        // Each cast is compared in both directions, so a channel must be of the expected class and
        // of neither of the other two.
        EXPECT_EQ(dynamic_cast<NuvIpConnectionIo*>(io.get()) != nullptr, c.kind == Kind::Tcp) << c.uri;
        EXPECT_EQ(dynamic_cast<nuvara::NuvUsbConnectionIo*>(io.get()) != nullptr, c.kind == Kind::Usb)
            << c.uri;
        EXPECT_EQ(dynamic_cast<nuvara::NuvModelConnectionIo*>(io.get()) != nullptr, c.kind == Kind::Model)
            << c.uri;
    }
}
