// The Montaro retransfer printer of the emulator: its binary requests answered
// from its records, reservation and pass-through, the restart, requests cut
// short, faults on its exchanges, the same printer over TCP and over USB, the
// laminator behind it, refused requests, the state bits of its status block
// and the Montaro states of scheduled conditions.

#include "RawClient.h"

#include "nuvemu/Condition.h"
#include "nuvemu/Emulator.h"
#include "nuvemu/MontaroProtocol.h"
#include "nuvemu/ProfileError.h"
#include "nuvemu/StatusFlags.h"
#include "nuvemu/TestPrintFile.h"
#include "nuvemu/UsbTestDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using nuvemu::Delivery;
using nuvemu::Emulator;
using nuvemu::Fault;
using nuvemu::Frame;
using nuvemu::MontaroState;
using nuvemu::Printer;
using nuvemu::PrinterProfile;

namespace {

// Written from the wire format, not from the emulator's own helper.
std::string hdr(char letter, std::uint32_t length)
{
    // Shifting by 24, 16 and 8 puts the high byte first: hdr('T', 32) is 1C 54 00 00 00 20, and
    // 0xFFFFFFFF becomes four FF bytes.
    const char b[6] = {'\x1C',
                       letter,
                       static_cast<char>(length >> 24),
                       static_cast<char>(length >> 16),
                       static_cast<char>(length >> 8),
                       static_cast<char>(length)};
    // Without the explicit 6 the string would end at the first zero byte of the length, which for
    // short requests is the third byte.
    return std::string(b, 6);
}

// Taking ints lets a test list zeros and values from 0x80 up without a cast at each one; the
// list's own size sets the length, so zeros are kept.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string out;
    for (const int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// `n` bytes counting up from `first`, so a wrong offset shows.
std::string pattern(std::size_t n, int first)
{
    // pattern(3, 0x20) is 20 21 22. An answer that starts one byte late or comes from a record
    // filled with another first value therefore differs at its first byte.
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(static_cast<char>(first + static_cast<int>(i)));
    }
    return out;
}

// N comes from the array type, so the whole record is copied with its zero bytes, and a comparison
// also sees the padding behind a short text.
template <std::size_t N>
std::string text(const std::array<std::uint8_t, N>& record)
{
    return std::string(reinterpret_cast<const char*>(record.data()), N);
}

std::string passThrough(const std::string& command)
{
    // The extra 1 counts the ESC put before the command, so "Z" gives a length of 2. The printer's
    // own list of commands leaves the ESC out, which lets tests compare it with the argument
    // passed here.
    return hdr('P', static_cast<std::uint32_t>(command.size() + 1)) + "\x1B" + command;
}

std::string lamRequest(const std::string& command)
{
    // Besides the command, the length covers two zero bytes and a one-byte command length, hence
    // the 3: a 5-byte command gives 8 in the header and 5 in the inner byte.
    return hdr('B', static_cast<std::uint32_t>(command.size() + 3)) + std::string("\0\0", 2) +
           static_cast<char>(command.size()) + command;
}

// The answer to a poll: a byte, the 16-bit length w, the text.
std::string poll(const std::string& text, std::size_t w)
{
    // The header length follows the real text while w is written as given, so the two can disagree
    // on purpose. For poll("OK", 2) the header says 5 and the data is 00 00 02 4F 4B.
    return hdr('R', static_cast<std::uint32_t>(3 + text.size())) + '\0' + static_cast<char>(w >> 8) +
           static_cast<char>(w & 0xFF) + text;
}

class MontaroPrinter : public ::testing::Test
{
protected:
    // Returns the answer bytes and drops the delivery. Tests that care how the exchange ended call
    // printer.exchange themselves.
    std::string ask(const std::string& request) { return printer.exchange(request).bytes; }
    // Returned by value, so a state taken before a request stays as it was and can be compared
    // with the one after it.
    MontaroState montaro() const { return printer.state().montaro; }

    // A printer without a socket or USB device: requests go straight into exchange, and the
    // fixture gives each test a new one.
    Printer printer{PrinterProfile::loadNamed("montaro")};
};

} // namespace

TEST_F(MontaroPrinter, DefaultRecordsAreAnIdlePrinter)
{
    const MontaroState m = montaro();
    EXPECT_EQ(m.status[0], 0x11) << "MRDY and IRDY";
    // The three texts lie back to back: 34 to 37, 38 to 41 and 42 to 49. The record has 52 bytes,
    // so two are left after the last text.
    EXPECT_EQ(text(m.system).substr(34, 4), "1234");
    EXPECT_EQ(text(m.system).substr(38, 4), "5678");
    EXPECT_EQ(text(m.system).substr(42, 8), "MT000042");
    // Texts are padded with NULs and never written past the record.
    std::array<std::uint8_t, 52> system = m.system;
    EXPECT_TRUE(MontaroState::putText(system, 42, 8, "AB12"));
    // Ten bytes are compared, not eight: four letters, four zeros that must have replaced the old
    // "0042", and the record's last two bytes, which the write must leave alone.
    EXPECT_EQ(text(system).substr(42, 10), std::string("AB12\0\0\0\0\0\0", 10));
    // Offset 48 plus a width of 8 would end at 56, past the 52 bytes. The call returns false and
    // writes no part of the text.
    EXPECT_FALSE(MontaroState::putText(system, 48, 8, "MT000099"));
    // An offset beyond the record is refused even when the width is zero and there is nothing to
    // write.
    EXPECT_FALSE(MontaroState::putText(system, 60, 0, ""));
    EXPECT_EQ(text(system).substr(42, 4), "AB12");
    EXPECT_FALSE(m.reserved);
    EXPECT_TRUE(m.passThrough.empty());
    EXPECT_EQ(m.resets, 0);
    EXPECT_EQ(m.restartMs, 300);
    EXPECT_EQ(printer.family(), "montaro");
    EXPECT_EQ(Printer().family(), "text");
}

TEST_F(MontaroPrinter, GetRequestsAnswerTheirRecordCutToTheLengthAsked)
{
    struct Record
    {
        char letter;
        std::size_t size;
    };
    // The order matters: it must match both the fill calls and the firsts array, because the loop
    // pairs letter, size and first byte by index.
    const Record records[] = {{'T', 60}, {'S', 22}, {'Y', 52}, {'h', 10}, {'p', 11}, {'n', 24}};
    printer.update([](nuvemu::PrinterState& s) {
        // Each record starts at a value of its own, so a letter that answered from the wrong
        // record would fail at the first data byte.
        auto fill = [](auto& record, int first) {
            for (std::size_t i = 0; i < record.size(); ++i) {
                record[i] = static_cast<std::uint8_t>(first + static_cast<int>(i));
            }
        };
        fill(s.montaro.status, 0x10);
        fill(s.montaro.sense, 0x20);
        fill(s.montaro.system, 0x30);
        fill(s.montaro.service, 0x40);
        fill(s.montaro.ribbonFilmCard, 0x50);
        fill(s.montaro.user, 0x60);
    });
    const int firsts[] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
    for (std::size_t r = 0; r < std::size(records); ++r) {
        const Record& record = records[r];
        const std::string whole = pattern(record.size, firsts[r]);
        struct Ask
        {
            std::uint32_t asked;
            std::size_t sent;
        };
        // Zero asks for the whole record, a smaller length cuts it and a larger one is capped. For
        // 'h' with 10 bytes, asking 9 sends 9, while asking 11 or 0xFFFFFFFF sends 10.
        const Ask asks[] = {
            {0, record.size}, // the factory's probe form
            {1, 1},           // a single byte
            {static_cast<std::uint32_t>(record.size - 1), record.size - 1},
            {static_cast<std::uint32_t>(record.size), record.size},
            {static_cast<std::uint32_t>(record.size + 1), record.size}, // more than the record
            {0xFFFFFFFFu, record.size},
        };
        for (const Ask& a : asks) {
            SCOPED_TRACE(std::string(1, record.letter) + " asked " + std::to_string(a.asked));
            // The header of the answer carries the number of bytes sent, not the number asked for,
            // so a client can read exactly that much after the first six bytes.
            EXPECT_EQ(ask(hdr(record.letter, a.asked)),
                      hdr(record.letter, static_cast<std::uint32_t>(a.sent)) + whole.substr(0, a.sent));
        }
    }
    // The status block in both sizes the library asks for.
    EXPECT_EQ(ask(hdr('T', 32)), hdr('T', 32) + pattern(32, 0x10));
    EXPECT_EQ(ask(hdr('T', 60)), hdr('T', 60) + pattern(60, 0x10));
}

TEST_F(MontaroPrinter, SetRecordsRoundTripThroughTheirGet)
{
    struct Pair
    {
        char set;
        char get;
        std::size_t size;
    };
    // The letter that sets, the letter that reads back, and the record's size, the one data length
    // at which a set takes effect.
    const Pair pairs[] = {{'g', 'h', 10}, {'o', 'p', 11}, {'m', 'n', 24}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(1, p.set));
        const std::string before = ask(hdr(p.get, 0));
        // Six header bytes and the whole record, as a get with length 0 is not cut. This full
        // answer is the reference for the unchanged checks below.
        ASSERT_EQ(before.size(), 6 + p.size);

        // A wrong length is answered as a set, and nothing changes.
        for (const std::size_t wrong : {std::size_t{0}, p.size - 1, p.size + 1}) {
            SCOPED_TRACE(wrong);
            // The header length matches the data sent, so the request is whole and gets an
            // acknowledgement. It has no effect because the size is wrong for the record, unlike a
            // request that is cut short, which gets no answer.
            EXPECT_EQ(ask(hdr(p.set, static_cast<std::uint32_t>(wrong)) + pattern(wrong, 0x70)),
                      hdr(p.set, 0));
            EXPECT_EQ(ask(hdr(p.get, 0)), before);
        }

        // Bytes from 0x80 up differ from the 0x70 pattern of the wrong lengths, so data left over
        // from one of those attempts could not pass for the new record.
        const std::string record = pattern(p.size, 0x80);
        EXPECT_EQ(ask(hdr(p.set, static_cast<std::uint32_t>(p.size)) + record), hdr(p.set, 0));
        EXPECT_EQ(ask(hdr(p.get, static_cast<std::uint32_t>(p.size))),
                  hdr(p.get, static_cast<std::uint32_t>(p.size)) + record);
    }
    const MontaroState m = montaro();
    EXPECT_EQ(text(m.service), pattern(10, 0x80));
    EXPECT_EQ(text(m.ribbonFilmCard), pattern(11, 0x80));
    EXPECT_EQ(text(m.user), pattern(24, 0x80));
    // Compared with a newly made state, since nothing in this test has a reason to move the status
    // block.
    EXPECT_EQ(m.status, MontaroState().status) << "the sets touch only their own record";
}

TEST_F(MontaroPrinter, ReservationBytes)
{
    struct Case
    {
        const char* what;
        std::string request;
        std::string answer;
        bool reservedAfter;
    };
    // The last byte of the request asks for 1, reserve, or 2, release. The answer uses the same
    // two values the other way round: 2 says reserved and 1 says released, so release and reserved
    // are equal bytes with different meanings.
    const std::string reserve = bytesOf({0x1C, 0x3D, 0, 0, 0, 1, 1});
    const std::string release = bytesOf({0x1C, 0x3D, 0, 0, 0, 1, 2});
    const std::string reserved = bytesOf({0x1C, 0x3D, 0, 0, 0, 1, 2});
    const std::string released = bytesOf({0x1C, 0x3D, 0, 0, 0, 1, 1});
    const std::string refused = bytesOf({0x1C, 0x3D, 0, 0, 0, 0});
    // The order of the rows matters, as they share one printer. The three refused requests come
    // while it is reserved, so a reservation that still stands after them shows that they changed
    // nothing.
    const Case cases[] = {
        {"reserve", reserve, reserved, true},
        {"reserve again", reserve, reserved, true},
        {"unknown byte changes nothing", bytesOf({0x1C, 0x3D, 0, 0, 0, 1, 3}), refused, true},
        {"two bytes change nothing", bytesOf({0x1C, 0x3D, 0, 0, 0, 2, 2, 2}), refused, true},
        {"no byte changes nothing", bytesOf({0x1C, 0x3D, 0, 0, 0, 0}), refused, true},
        {"release", release, released, false},
        {"release again", release, released, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ask(c.request), c.answer);
        EXPECT_EQ(montaro().reserved, c.reservedAfter);
    }
}

TEST_F(MontaroPrinter, PassThroughCommandsAreRecordedAndZClearsTheErrorBit)
{
    // 0x15 is the idle value 0x11 with 0x04 added; that added bit is the one "Z" has to take away.
    printer.update([](nuvemu::PrinterState& s) { s.montaro.status[0] = 0x15; }); // ready, in error
    const std::string answered = bytesOf({0x1C, 0x50, 0, 0, 0, 0});
    EXPECT_EQ(ask(passThrough("#0.")), answered);
    EXPECT_EQ(montaro().status[0], 0x15) << "the set button leaves the error";
    EXPECT_EQ(ask(passThrough("Z")), answered);
    EXPECT_EQ(montaro().status[0], 0x11);
    EXPECT_EQ(ask(passThrough("E5,1.")), answered);
    // Data without ESC is no escape command: answered, not carried out.
    EXPECT_EQ(ask(hdr('P', 1) + "Z"), answered);
    // A pass-through with no data is still a whole request, so it gets the same empty answer as a
    // command does.
    EXPECT_EQ(ask(hdr('P', 0)), answered);
    // Five requests were answered but three are listed: the bare "Z" and the empty one had no ESC.
    // The list holds the commands without their ESC.
    EXPECT_EQ(montaro().passThrough, (std::vector<std::string>{"#0.", "Z", "E5,1."}));

    // The last exchange is the empty pass-through, which is why it has a letter but no data entry.
    const auto last = printer.lastExchange();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->protocol, "montaro");
    EXPECT_EQ(last->commands(), (std::vector<std::string>{"P"}));
    EXPECT_TRUE(last->data().empty());
    const std::vector<nuvemu::Exchange> record = printer.exchanges();
    ASSERT_GE(record.size(), 2u);
    // Exchanges are kept oldest first, so index 1 is the second request of this test. Its data
    // still has the ESC that the state's list leaves out.
    EXPECT_EQ(record[1].received, passThrough("Z"));
    EXPECT_EQ(record[1].data(), (std::vector<std::string>{"\x1BZ"}));
    EXPECT_EQ(record[1].frames[0].reply, answered);
    EXPECT_EQ(record[1].sent, answered);
}

TEST_F(MontaroPrinter, RestartKeepsThePrinterSilentThenItComesBackIdle)
{
    // Both spellings of the restart run on the same printer, so the second round also shows that
    // it restarts again after having come back.
    for (const std::string command : {"@2.", "@2,1."}) {
        SCOPED_TRACE(command);
        printer.update([](nuvemu::PrinterState& s) {
            s.montaro.restartMs = 200;
            // Set to busy, in error and reserved so that the idle status and the dropped
            // reservation afterwards can only come from the restart.
            s.montaro.status[0] = 0x07; // busy and in error before the reset
            s.montaro.reserved = true;
        });
        // The counter is not cleared between the rounds, so each round checks a step of one from
        // here and not a fixed number.
        const int resets = montaro().resets;
        // What follows the restart command in the same exchange is never read.
        EXPECT_EQ(ask(passThrough(command) + hdr('T', 1)), bytesOf({0x1C, 0x50, 0, 0, 0, 0}));
        EXPECT_EQ(montaro().resets, resets + 1);
        EXPECT_FALSE(montaro().reserved);

        // Silent to every request while it restarts, Montaro or not.
        for (const std::string& request :
             {hdr('T', 32), passThrough("Z"), rawclient::frame("Rfv"), std::string()}) {
            // The list mixes a status get, an escape command, a text family frame and an empty
            // request. The delivery is still Reply, with no bytes in it, which sets this silence
            // apart from a reset.
            const nuvemu::Outcome outcome = printer.exchange(request);
            EXPECT_EQ(outcome.delivery, Delivery::Reply);
            EXPECT_EQ(outcome.bytes, "") << "closed without a byte";
        }
        // The "Z" sent during the silence would be last in the list had it been carried out.
        EXPECT_EQ(montaro().passThrough.back(), command) << "nothing is carried out meanwhile";

        // The restart was set to 200 ms, so this leaves about 100 ms to spare. Raising restartMs
        // above means raising this wait too.
        std::this_thread::sleep_for(300ms);
        const std::string status = ask(hdr('T', 32));
        ASSERT_EQ(status.size(), 38u);
        EXPECT_EQ(status.substr(0, 6), hdr('T', 32));
        // Index 6 is the first byte of the status block, right behind the header. It began this
        // round as 0x07.
        EXPECT_EQ(static_cast<std::uint8_t>(status[6]), 0x11) << "ready, not busy, no error";
    }
}

TEST_F(MontaroPrinter, RequestsCutShortAreAnsweredWithNothingAndRecorded)
{
    struct Case
    {
        const char* what;
        std::string request;
        std::string answer;
        std::vector<std::string> commands; // letters recorded
        bool firstWhole;                   // the first frame is a whole request
    };
    // Built from a newly made state, which fits because no row changes the printer before or after
    // its whole get is answered.
    const std::string status32 = hdr('T', 32) + text(MontaroState().status).substr(0, 32);
    // A letter is recorded as soon as it has arrived, even without its length, while a lone lead
    // byte records none. A length of 0xFFFFFFFF with two bytes behind it counts as cut, as the
    // rest does not come.
    const Case cases[] = {
        {"lead byte only", "\x1C", "", {}, false},
        {"letter, no length", "\x1CT", "", {"T"}, false},
        {"five header bytes", hdr('T', 32).substr(0, 5), "", {"T"}, false},
        {"set with one byte short", hdr('g', 10) + pattern(9, 1), "", {"g"}, false},
        {"reservation without its byte", hdr('=', 1), "", {"="}, false},
        {"pass-through with a lying length", hdr('P', 0xFFFFFFFFu) + "\x1BZ", "", {"P"}, false},
        {"a whole get then a cut one", hdr('T', 32) + hdr('S', 22).substr(0, 3), status32, {"T", "S"}, true},
        {"a whole get then bytes that are no request", hdr('T', 32) + "xyz", status32, {"T"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MontaroState before = montaro();
        const nuvemu::Outcome outcome = printer.exchange(c.request);
        EXPECT_EQ(outcome.delivery, Delivery::Reply);
        EXPECT_EQ(outcome.bytes, c.answer);
        // Comparing the whole state also covers the set and reservation rows, whose data was
        // partly or wholly absent.
        EXPECT_EQ(montaro(), before) << "a cut request changes nothing";
        const auto last = printer.lastExchange();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->protocol, "montaro");
        EXPECT_EQ(last->received, c.request);
        EXPECT_EQ(last->commands(), c.commands);
        // Even a lone lead byte leaves a frame, so the front and back calls below have something
        // to look at.
        ASSERT_FALSE(last->frames.empty());
        // Where a row has a single frame, front and back are the same one and both checks say not
        // terminated. In the last two rows the first frame is whole and what trails it is not.
        EXPECT_EQ(last->frames.front().terminated, c.firstWhole);
        EXPECT_FALSE(last->frames.back().terminated);
    }
}

TEST_F(MontaroPrinter, SeveralRequestsInOneExchangeAreAnsweredInOrderAndUnknownLettersEmpty)
{
    const std::string record = pattern(10, 0x90);
    // Three requests run together. The length behind 'h' is how much is asked for, not data that
    // follows; read as data, it would swallow the reservation request after it.
    const std::string answer = ask(hdr('g', 10) + record + hdr('h', 10) + hdr('=', 1) + "\x01");
    // The get returns the record that the set stored just before it, which holds only if the
    // requests are carried out in the order sent.
    EXPECT_EQ(answer, hdr('g', 0) + hdr('h', 10) + record + bytesOf({0x1C, 0x3D, 0, 0, 0, 1, 2}));
    const auto last = printer.lastExchange();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->commands(), (std::vector<std::string>{"g", "h", "="}));
    // Two entries for three requests, because the get brought no data of its own.
    EXPECT_EQ(last->data(), (std::vector<std::string>{record, "\x01"}));

    // A letter the printer does not know: an empty answer of that letter,
    // whatever follows it.
    EXPECT_EQ(ask(hdr('Q', 4) + "abcd" + hdr('T', 1)), hdr('Q', 0));
}

TEST(MontaroFamily, TextPrinterDoesNotAnswerAsMontaroAndMontaroPrinterStillSpeaksText)
{
    Emulator text;
    // A get of 'n' with length 0. A Montaro printer answers it with 1C 6E and its 24 bytes, so the
    // first two bytes are enough to tell the families apart.
    const std::string probe = bytesOf({0x1C, 0x6E, 0, 0, 0, 0});
    const rawclient::Reply reply = rawclient::tcp(text.port(), probe);
    EXPECT_TRUE(reply.closed);
    EXPECT_NE(reply.bytes.substr(0, 2), probe.substr(0, 2))
        << "the factory's probe must not see a Montaro printer";
    ASSERT_TRUE(text.printer().lastExchange());
    EXPECT_EQ(text.printer().lastExchange()->protocol, "text");

    Emulator montaro(PrinterProfile::loadNamed("montaro"));
    // Length 0 asks for the whole record, and the header names the 24 bytes that follow.
    EXPECT_EQ(rawclient::tcp(montaro.port(), probe).bytes.substr(0, 6), hdr('n', 24));
    // The family adds the binary requests without taking the text ones away, so a text frame to
    // the same port still gets its text answer.
    EXPECT_EQ(rawclient::split(rawclient::tcp(montaro.port(), rawclient::frame("Rok")).bytes).text, "OK");
}

TEST(MontaroFamily, ProfileFamilyKeyAndReapplyingAProfile)
{
    EXPECT_EQ(PrinterProfile::loadNamed("montaro").family, "montaro");
    EXPECT_EQ(PrinterProfile::loadNamed("default").family, "text");
    EXPECT_EQ(PrinterProfile::parse("family = text\n").family, "text");
    try {
        // The second argument is the name put in the error, and the family key is on the second
        // line of the text, hence "bad.conf:2:" in the message.
        PrinterProfile::parse("name = x\nfamily = Montaro\n", "bad.conf");
        // Reached only if parse did not throw; without it, a family accepted by mistake would let
        // the test pass.
        ADD_FAILURE() << "a family in capitals was taken";
    } catch (const nuvemu::ProfileError& e) {
        EXPECT_NE(
            std::string(e.what()).find("bad.conf:2: \"family\" must be text or montaro, got \"Montaro\""),
            std::string::npos)
            << e.what();
    }

    Printer printer;
    // The printer starts as a text printer. Applying the same profile twice must leave it a
    // working Montaro, not switch it back or upset its records.
    printer.applyProfile(PrinterProfile::loadNamed("montaro"));
    printer.applyProfile(PrinterProfile::loadNamed("montaro"));
    EXPECT_EQ(printer.family(), "montaro");
    EXPECT_EQ(printer.exchange(hdr('T', 1)).bytes, hdr('T', 1) + "\x11");
    printer.applyProfile(PrinterProfile::loadNamed("default"));
    EXPECT_EQ(printer.family(), "text");
    // Changing the profile does not rewrite the past: the exchange already recorded keeps the
    // protocol it was read with.
    EXPECT_EQ(printer.lastExchange()->protocol, "montaro");
    // The same bytes as before are now taken for text, so it is the current family and not the
    // lead byte alone that picks the protocol.
    printer.exchange(hdr('T', 1));
    EXPECT_EQ(printer.lastExchange()->protocol, "text");
}

// --- Over TCP ----------------------------------------------------------------

namespace {

class MontaroOverTcp : public ::testing::Test
{
protected:
    rawclient::Reply send(const std::string& request, int timeoutMs = 5000)
    {
        // The timeout is the client's own. Tests that expect the printer to hold its answer pass a
        // short one, so as not to wait the full five seconds.
        return rawclient::tcp(emulator.port(), request, timeoutMs);
    }

    // The emulator has its own printer and port, so a test can send over the socket and look at
    // the same printer's state directly.
    Emulator emulator{PrinterProfile::loadNamed("montaro")};
};

} // namespace

TEST_F(MontaroOverTcp, HeaderAndDataInSeparateSendsAreOneRequest)
{
    const int fd = rawclient::connectTcp(emulator.port());
    ASSERT_GE(fd, 0);
    const std::string head = hdr('m', 24);
    // MSG_NOSIGNAL makes a closed peer show up as a failed send; otherwise SIGPIPE could end the
    // whole test program.
    ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), 6);
    // The pause lets the header arrive by itself, so that the printer has to wait for the 24 bytes
    // it announced.
    std::this_thread::sleep_for(50ms);
    const std::string record = pattern(24, 0x30);
    const rawclient::Reply reply = rawclient::exchangeOn(fd, record, 5000);
    EXPECT_TRUE(reply.closed);
    EXPECT_EQ(reply.bytes, hdr('m', 0));
    EXPECT_EQ(text(emulator.printer().state().montaro.user), record);
    const auto last = emulator.printer().lastExchange();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->transport, "tcp");
    // Both sends are recorded as one exchange, joined in the order sent.
    EXPECT_EQ(last->received, head + record);
}

TEST_F(MontaroOverTcp, FaultsShapeMontaroAnswers)
{
    Printer& printer = emulator.printer();
    // Taken before a fault is set. The status does not change during the rows, so this one answer
    // of 6 plus 32 bytes serves them all as reference.
    const std::string normal = send(hdr('T', 32)).bytes;
    ASSERT_EQ(normal.size(), 38u);
    struct Case
    {
        const char* what;
        Fault fault;
        std::string expected;
    };
    // The cuts count bytes of the whole answer, header included, so 6 leaves just the header. The
    // garbage row sends a header that claims 0x100, or 256, bytes with none behind it.
    const Case cases[] = {
        {"cut inside the header", Fault::cutReply(3), normal.substr(0, 3)},
        {"header without its data", Fault::cutReply(6), normal.substr(0, 6)},
        {"closed without a byte", Fault::cutReply(0), ""},
        {"garbage", Fault::garbageReply(bytesOf({0x1C, 0x54, 0, 0, 1, 0})),
         bytesOf({0x1C, 0x54, 0, 0, 1, 0})},
        {"delay", Fault::delay(100ms), normal},
        {"busy leaves it alone", Fault::busy(), normal},
        {"no status leaves it alone", Fault::noStatus(), normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for one exchange, so each row starts without the fault of the row before.
        printer.faultNext(c.fault);
        const rawclient::Reply reply = send(hdr('T', 32));
        EXPECT_TRUE(reply.closed);
        EXPECT_EQ(reply.bytes, c.expected);
        const auto last = printer.lastExchange();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->fault, c.fault);
        // sent holds what went out after the fault, while the frame's reply below holds the answer
        // before it was cut or replaced.
        EXPECT_EQ(last->sent, c.expected);
        EXPECT_EQ(last->frames[0].reply, normal) << "the record keeps what the printer meant to say";
    }

    printer.faultNext(Fault::reset());
    EXPECT_TRUE(send(hdr('T', 32)).reset);
    printer.faultNext(Fault::noAnswer(300ms));
    // The client gives up after 100 ms while the answer is held for 300 ms, so it sees a timeout
    // and not a close.
    const rawclient::Reply held = send(hdr('T', 32), 100);
    EXPECT_TRUE(held.timedOut);
    EXPECT_EQ(held.bytes, "");

    // A fault bound to a letter waits for a request of that letter, and the
    // requests of a faulted exchange are still carried out.
    printer.faultOn("g", Fault::cutReply(0));
    // 16 bytes are the header and the 10-byte record: an exchange with another letter is answered
    // in full and does not use up the fault.
    EXPECT_EQ(send(hdr('h', 0)).bytes.size(), 16u);
    EXPECT_EQ(send(hdr('g', 10) + pattern(10, 1)).bytes, "");
    // The fault took the answer away but not the effect. A client that got nothing back cannot
    // conclude that its set was not stored.
    EXPECT_EQ(text(printer.state().montaro.service), pattern(10, 1));
    EXPECT_EQ(send(hdr('g', 10) + pattern(10, 2)).bytes, hdr('g', 0)) << "the fault was for one exchange";
}

TEST_F(MontaroOverTcp, RestartClosesConnectionsWithoutAnAnswer)
{
    // Long enough for the next request to arrive while the printer is still restarting, and
    // shorter than the 300 ms wait further down.
    emulator.printer().update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 200; });
    EXPECT_EQ(send(passThrough("@2.")).bytes, hdr('P', 0));
    const rawclient::Reply silent = send(hdr('T', 32));
    EXPECT_TRUE(silent.closed) << "closed at once, not held";
    EXPECT_EQ(silent.bytes, "");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(send(hdr('T', 1)).bytes, hdr('T', 1) + "\x11");
}

// --- Over USB ------------------------------------------------------------------

namespace {

using nuvemu::UsbTestDevice;

// Plays the computer's side of the USB link. It keeps a reference, so the device has to outlive
// it, and it is ready for transfers once constructed.
struct UsbHost
{
    UsbTestDevice& device;
    UsbTestDevice::Handle handle = 0;

    explicit UsbHost(UsbTestDevice& d) : device(d)
    {
        // EXPECT and not ASSERT, because ASSERT returns from the function it is in, which a
        // constructor does not allow. The address comes from the device itself.
        EXPECT_EQ(device.open(device.address(), &handle), UsbTestDevice::Status::Ok);
        EXPECT_EQ(device.claim(handle, 0), UsbTestDevice::Status::Ok);
    }
    void write(const std::string& bytes)
    {
        // 0x02 is the endpoint towards the device and 0x81 the one from it: in USB endpoint
        // addresses the top bit marks the direction to the host.
        const UsbTestDevice::Transfer t = device.bulkOut(
            handle, 0x02, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 1000ms);
        EXPECT_EQ(t.status, UsbTestDevice::Status::Ok);
        EXPECT_EQ(t.transferred, bytes.size());
    }
    std::string read(std::size_t size, std::chrono::milliseconds timeout = 1000ms)
    {
        std::vector<unsigned char> buffer(size);
        const UsbTestDevice::Transfer t = device.bulkIn(handle, 0x81, buffer.data(), size, timeout);
        // A failed read comes back as text that statusText also builds, so a test can expect
        // either bytes or a status with one plain comparison.
        if (t.status != UsbTestDevice::Status::Ok) {
            return "<status " + std::to_string(static_cast<int>(t.status)) + ">";
        }
        // Cut to what was transferred, which may be less than the buffer, so an answer that is too
        // short shows up as a shorter string.
        return std::string(reinterpret_cast<const char*>(buffer.data()), t.transferred);
    }
};

std::string statusText(UsbTestDevice::Status status)
{
    return "<status " + std::to_string(static_cast<int>(status)) + ">";
}

} // namespace

TEST(MontaroOverUsb, IdentityOfTheMontaroRowWhenThePrinterIsAMontaro)
{
    struct Case
    {
        const char* what;
        // The device is made inside the loop because its printer differs by row: the first row
        // wraps the printer passed in, and the others ignore it.
        std::function<std::unique_ptr<UsbTestDevice>(Printer&)> make;
        std::uint16_t vendorId;
        std::uint16_t productId;
        std::string product;
    };
    // The identity may come from the printer handed in, from a profile or from the preset, with
    // the same result. The last row shows that a default profile gives the other identity.
    const Case cases[] = {
        {"over a Montaro printer", [](Printer& p) { return std::make_unique<UsbTestDevice>(p); }, 0x3F4D,
         0x0022, "Montaro"},
        {"own printer from the profile",
         [](Printer&) { return std::make_unique<UsbTestDevice>(PrinterProfile::loadNamed("montaro")); },
         0x3F4D, 0x0022, "Montaro"},
        {"preset picked by the test",
         [](Printer&) { return std::make_unique<UsbTestDevice>(UsbTestDevice::montaroIdentity()); }, 0x3F4D,
         0x0022, "Montaro"},
        {"text printer", [](Printer&) { return std::make_unique<UsbTestDevice>(PrinterProfile()); }, 0x3E2B,
         0x0B20, "Corvel 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the device, so it is destroyed after it; in the first row the device is
        // built over this printer.
        Printer printer(PrinterProfile::loadNamed("montaro"));
        const std::unique_ptr<UsbTestDevice> device = c.make(printer);
        UsbTestDevice::DeviceDescriptor descriptor;
        ASSERT_EQ(device->deviceDescriptor(&descriptor), UsbTestDevice::Status::Ok);
        EXPECT_EQ(descriptor.vendorId, c.vendorId);
        EXPECT_EQ(descriptor.productId, c.productId);
        UsbTestDevice::Handle handle = 0;
        // The device descriptor was read without a handle, but the calls for the strings take one,
        // so the device is opened in between.
        ASSERT_EQ(device->open(device->address(), &handle), UsbTestDevice::Status::Ok);
        std::string product;
        // The string's index is taken from the descriptor just read, which ties the product name
        // to the descriptor the host would follow.
        ASSERT_EQ(device->stringDescriptor(handle, descriptor.productIndex, &product),
                  UsbTestDevice::Status::Ok);
        EXPECT_EQ(product, c.product);
        std::string manufacturer;
        ASSERT_EQ(device->stringDescriptor(handle, descriptor.manufacturerIndex, &manufacturer),
                  UsbTestDevice::Status::Ok);
        EXPECT_EQ(manufacturer, "Nuvara");
    }
}

TEST(MontaroOverUsb, RequestWrittenBeforeAReadIsOneExchangeAndTheReplyIsReadInPieces)
{
    // The order of these three matters: the device uses the emulator's printer and the host uses
    // the device, so they must go away in reverse.
    Emulator emulator(PrinterProfile::loadNamed("montaro"));
    UsbTestDevice device(emulator.printer());
    UsbHost host(device);

    // A get: the 6-byte header read, then its data.
    host.write(hdr('Y', 52));
    // Reading 6 bytes takes just the header and leaves the other 52 of the 58-byte answer waiting
    // for the next read.
    const std::string head = host.read(6);
    EXPECT_EQ(head, hdr('Y', 52));
    const std::string data = host.read(52);
    ASSERT_EQ(data.size(), 52u);
    EXPECT_EQ(data.substr(42, 8), "MT000042");
    // Both reads together used up the answer. The short timeout keeps the wait for nothing brief.
    EXPECT_EQ(host.read(64, 100ms), statusText(UsbTestDevice::Status::Timeout)) << "nothing more to read";

    // A set written as header and data in two transfers is one request.
    const std::string record = pattern(11, 0x40);
    host.write(hdr('o', 11));
    host.write(record);
    // The reply appears at the read, after both writes. Had the header been handled by itself, it
    // would have been a cut request without an answer.
    EXPECT_EQ(host.read(6), hdr('o', 0));
    EXPECT_EQ(text(emulator.printer().state().montaro.ribbonFilmCard), record);

    // Reservation: the header, then its answer byte.
    host.write(bytesOf({0x1C, 0x3D, 0, 0, 0, 1, 1}));
    // The answer is 7 bytes long, and its last one, 2 for reserved, stays behind for the one-byte
    // read that follows.
    EXPECT_EQ(host.read(6), bytesOf({0x1C, 0x3D, 0, 0, 0, 1}));
    EXPECT_EQ(host.read(1), bytesOf({2}));
    EXPECT_TRUE(emulator.printer().state().montaro.reserved);

    // A cut request has no answer: the read times out.
    host.write(hdr('g', 10) + "abc");
    // The header promises 10 bytes and 3 were written. Over TCP such a request ends in a close
    // without a byte; here the host sees no data until its timeout.
    EXPECT_EQ(host.read(6, 100ms), statusText(UsbTestDevice::Status::Timeout));

    // The same printer answers over TCP, and every exchange names its transport.
    EXPECT_EQ(rawclient::tcp(emulator.port(), hdr('T', 1)).bytes, hdr('T', 1) + "\x11");
    std::vector<std::string> transports;
    for (const nuvemu::Exchange& e : emulator.printer().exchanges()) {
        transports.push_back(e.transport);
    }
    // Five entries: the 'Y' get, the 'o' set as one, the reservation, the cut set and the TCP get.
    // The read that timed out after the first answer added none.
    EXPECT_EQ(transports, (std::vector<std::string>{"usb", "usb", "usb", "usb", "tcp"}));
    EXPECT_EQ(emulator.printer().exchanges()[1].received, hdr('o', 11) + record);
}

TEST_F(MontaroPrinter, LaminatorCommandIsAcknowledgedAndItsAnswerComesAtTheGivenPoll)
{
    // The answer is due at the third poll, so the first two must come back with no text and a
    // length of 0.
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

TEST_F(MontaroPrinter, LaminatorSilentOtherTextAndAClaimedLength)
{
    const std::string read = hdr('R', 0);
    // With 0 no poll brings the answer; five in a row come back empty.
    printer.update([](nuvemu::PrinterState& s) { s.montaro.laminator.answerAtPoll = 0; });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ask(read), poll("", 0));
    printer.update([](nuvemu::PrinterState& s) {
        // Resetting the whole laminator also undoes the silence set above. With the defaults the
        // answer comes at the first poll, even though no command was sent.
        s.montaro.laminator = {};
        s.montaro.laminator.answer = "NO";
    });
    EXPECT_EQ(ask(read), poll("NO", 2));
    printer.update([](nuvemu::PrinterState& s) {
        s.montaro.laminator = {};
        // Only the stated length is false: the header still says 5, the 16-bit field says 40, and
        // the two letters of "OK" follow.
        s.montaro.laminator.claimedLength = 40;
    });
    EXPECT_EQ(ask(read), poll("OK", 40));
}

TEST_F(MontaroPrinter, LaminatorACommandWhoseLengthByteLiesIsNotTaken)
{
    // All 5 bytes named in the header are there, so the request is not a cut one. The inner byte
    // promises 5 letters and 2 are left, so it is acknowledged but not taken.
    EXPECT_EQ(ask(hdr('B', 5) + std::string("\0\0\x05", 3) + "ab"), hdr('B', 0));
    EXPECT_TRUE(printer.state().montaro.laminator.commands.empty());
}

TEST_F(MontaroPrinter, RefusedAndGivenAnswersChangeNothing)
{
    printer.update([](nuvemu::PrinterState& s) {
        // refused is a string of request letters, and replies maps a letter to the exact bytes to
        // send. Both act before the request is carried out, so the reservation below must not be
        // made.
        s.montaro.refused = "=";
        s.montaro.replies['h'] = "given";
    });
    // The refusal does not name the refused letter: behind the lead byte come 0x15 and a zero
    // length. The count of 6 keeps those zeros in the expected string.
    EXPECT_EQ(ask(hdr('=', 1) + "\x01"), std::string("\x1C\x15\0\0\0\0", 6));
    EXPECT_FALSE(printer.state().montaro.reserved);
    EXPECT_EQ(ask(hdr('h', 10)), "given");
    // Requests that follow in the same exchange are answered as usual.
    EXPECT_EQ(ask(hdr('=', 1) + "\x01" + hdr('P', 2) + "\x1BZ"),
              std::string("\x1C\x15\0\0\0\0", 6) + hdr('P', 0));
}

TEST_F(MontaroPrinter, ReserveTwiceAnswersTheSame)
{
    const std::string reserved = hdr('=', 1) + "\x02";
    EXPECT_EQ(ask(hdr('=', 1) + "\x01"), reserved);
    EXPECT_EQ(ask(hdr('=', 1) + "\x01"), reserved);
    // A second reservation confirms the first; it does not toggle it off.
    EXPECT_TRUE(printer.state().montaro.reserved);
}

TEST_F(MontaroPrinter, StateAndOptionBitsOfTheStatusBlock)
{
    MontaroState m;
    // These calls work on a state without a printer, so just the setters and the table behind them
    // are checked.
    ASSERT_TRUE(m.setState(207, true));
    ASSERT_TRUE(m.setState(33, true));
    ASSERT_TRUE(m.setOption("Laminator", true));
    EXPECT_EQ(m.status[1], 0x04);
    EXPECT_EQ(m.status[7], 0x30);
    ASSERT_TRUE(m.setState(33, false));
    // 0x30 less 0x20 gives state 33 the mask 0x10 in this byte. Lowering it must not disturb the
    // other bit there.
    EXPECT_EQ(m.status[7], 0x20);
    // A state number or option name that the table does not know is reported by false.
    EXPECT_FALSE(m.setState(12, true));
    EXPECT_FALSE(m.setOption("OptionMag", true));
    EXPECT_EQ(m.status[0], MontaroState::kIdle);
    EXPECT_EQ(MontaroState::stateBits().size(), 53u);
}

namespace {

// Whether state `value` is raised in the answer to a status get, read from
// the status block's bit as the service's table places it.
bool raisedIn(const std::string& answer, int value)
{
    // The table gives a byte and a mask within the status block. State 33 has byte 7 and mask
    // 0x10, so in an answer it is looked up at index 13, behind the six header bytes.
    for (const MontaroState::StateBit& bit : MontaroState::stateBits()) {
        if (bit.value == value) {
            // An answer too short to hold the byte counts as not raised, so the status get must
            // ask for enough of the block; callers use length 0 for all of it.
            return answer.size() > 6 + bit.byte && (std::uint8_t(answer[6 + bit.byte]) & bit.mask) != 0;
        }
    }
    // A number missing from the table reads as not raised as well.
    return false;
}

std::vector<std::string> outcomesOf(const Printer& printer)
{
    std::vector<std::string> out;
    // One outcome per ledger entry, in ledger order. Cards that were dropped or spoiled are in it
    // too, so its length is not the number of good cards.
    for (const nuvemu::CardRecord& card : printer.state().job.ledger) {
        out.push_back(card.outcome);
    }
    return out;
}

} // namespace

TEST(MontaroConditions, MontaroStatesByNumberBesideFlags)
{
    using nuvemu::Condition;
    struct Case
    {
        const char* text;
        int state;
        Condition::When when;
        int at;
        bool raise;
        bool spoiled;
    };
    // The fields must match the text both ways, as the loop also turns each condition back into
    // its words. "held" and "spoiled" after "on card" are told apart by the last field, which is
    // false for held.
    const Case cases[] = {
        {"raise montaro 296 before card 2", 296, Condition::When::BeforeCard, 2, true, false},
        {"clear montaro 295 on card 1 held", 295, Condition::When::OnCard, 1, false, false},
        {"raise montaro 310 on card 3 spoiled", 310, Condition::When::OnCard, 3, true, true},
        {"raise montaro 33 after 4 status reads", 33, Condition::When::AfterStatusReads, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto condition = Condition::parse(c.text, &error);
        ASSERT_TRUE(condition) << error;
        // The state number takes the place of a flag name, so the flag must be empty; a flag
        // condition has the number 0 instead.
        EXPECT_EQ(condition->montaroState, c.state);
        EXPECT_TRUE(condition->flag.empty());
        EXPECT_EQ(condition->when, c.when);
        EXPECT_EQ(condition->at, c.at);
        EXPECT_EQ(condition->raise, c.raise);
        EXPECT_EQ(condition->spoiled, c.spoiled);
        EXPECT_EQ(condition->toString(), c.text);
    }
    // A flag condition stays a flag condition.
    const auto flag = Condition::parse("raise WAR_COVER_OPEN before card 1", nullptr);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->montaroState, 0);
    EXPECT_EQ(flag->flag, "WAR_COVER_OPEN");

    // In turn: a state number the setter refuses too, a word for a number, no card number, card 0
    // although cards count from 1, an unknown outcome, and no state number at all.
    for (const char* bad : {"raise montaro 12 before card 1", "raise montaro x before card 1",
                            "raise montaro 296 before", "raise montaro 296 before card 0",
                            "raise montaro 296 on card 1 lost", "raise montaro before card 1"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(Condition::parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

// 204 (a card can start) and 206 (the last card ended) follow the cards as
// the status gets show them; an error state stops the cards and latches
// until the printer recovers. A turned card ends at the print after its
// front's, also with a blank back.
TEST_F(MontaroPrinter, CardStatesFollowTheJobAndErrorStatesLatch)
{
    // Length 0 fetches the whole block, so each state bit looked for below lies inside the answer.
    const std::string get = hdr('T', 0);
    std::string status = ask(get);
    EXPECT_FALSE(raisedIn(status, 204)) << "no job holds the printer";
    // The reservation alone raises 204; no card has been fed yet.
    ask(hdr('=', 1) + "\x01");
    status = ask(get);
    EXPECT_TRUE(raisedIn(status, 204));
    EXPECT_TRUE(raisedIn(status, 206));
    // The feed lowers 206 but not 204, so the two bits are not simply opposites of each other.
    ask(passThrough("@1."));
    status = ask(get);
    EXPECT_TRUE(raisedIn(status, 204));
    EXPECT_FALSE(raisedIn(status, 206)) << "a card is in the printer";
    ask(passThrough("I0,0,2048,1300,7987200."));
    ask(passThrough("J"));
    ask(passThrough(">"));
    // This card was not turned, so the single print command was enough to end it.
    EXPECT_TRUE(raisedIn(ask(get), 206));

    // Card 2 jams into the reject box; the jam stops card 3.
    printer.schedule(*nuvemu::Condition::parse("raise montaro 310 on card 2 spoiled", nullptr));
    for (const std::string& request : nuvemu::TestPrintFile::montaro({{"ymck", "k"}, {"k", ""}})) {
        ask(request);
    }
    status = ask(get);
    EXPECT_TRUE(raisedIn(status, 310));
    // The error holds back the next card, while 206 is up because the jammed card is no longer in
    // the printer.
    EXPECT_FALSE(raisedIn(status, 204));
    EXPECT_TRUE(raisedIn(status, 206));
    EXPECT_NE(std::uint8_t(status[6]) & MontaroState::kMerr, 0);
    // Card 3 has no entry at all: a card that was stopped before its feed does not reach the
    // ledger.
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"delivered", "spoiled"}));
    printer.update([](nuvemu::PrinterState& s) {
        // changeState keeps an error raised when asked to lower it, and says so by returning
        // false. 295 goes up and down again, leaving the status as it was.
        EXPECT_FALSE(s.montaro.changeState(310, false)) << "an error latches";
        EXPECT_TRUE(s.montaro.changeState(295, true));
        EXPECT_TRUE(s.montaro.changeState(295, false)) << "a warning does not";
    });

    // ESC "Z" recovers: the next card prints.
    ask(passThrough("Z"));
    // Recovery lowers the state itself and the general error bit in the first byte, and with them
    // gone 204 returns.
    status = ask(get);
    EXPECT_FALSE(raisedIn(status, 310));
    EXPECT_TRUE(raisedIn(status, 204));
    EXPECT_EQ(std::uint8_t(status[6]) & MontaroState::kMerr, 0);
    for (const std::string& request : nuvemu::TestPrintFile::montaro({{"k", ""}})) {
        ask(request);
    }
    // The third entry is the card sent after the recovery. The commands of the card that the jam
    // stopped were not kept for later.
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"delivered", "spoiled", "delivered"}));

    // A two-sided card with a blank back: the print after its front's ends it.
    for (const char* command : {"@1.", "C0,0,2048,1300,2662400.", "J", "T", ">"}) {
        ask(passThrough(command));
    }
    EXPECT_FALSE(raisedIn(ask(get), 206)) << "the front only is out";
    ask(passThrough(">"));
    EXPECT_TRUE(raisedIn(ask(get), 206));
    EXPECT_EQ(printer.state().job.ledger.back().outcome, "delivered");
    // An empty back in the ledger marks the blank side, though it took a print command of its own
    // to finish the card.
    EXPECT_EQ(printer.state().job.ledger.back().back, "");
}

TEST_F(MontaroPrinter, ErrorBeforeACardStopsItUntilSlsRecovers)
{
    // The error comes up when the card is about to be fed, so the feed does not happen and
    // cardsFed stays 0, although the card's requests were all sent.
    printer.schedule(*nuvemu::Condition::parse("raise montaro 296 before card 1", nullptr));
    ask(hdr('=', 1) + "\x01");
    for (const std::string& request : nuvemu::TestPrintFile::montaro({{"k", ""}})) {
        ask(request);
    }
    EXPECT_EQ(printer.state().job.cardsFed, 0);
    EXPECT_TRUE(raisedIn(ask(hdr('T', 0)), 296));
    // A second way to recover, with the same effect on the latched error as "Z" has.
    ask(passThrough("Sls\r"));
    EXPECT_FALSE(raisedIn(ask(hdr('T', 0)), 296));
    // The whole card is sent again, feed included. The scheduled condition has had its turn and
    // does not stop it a second time.
    for (const std::string& request : nuvemu::TestPrintFile::montaro({{"k", ""}})) {
        ask(request);
    }
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"delivered"}));

    // With the states left to the test, a status get keeps what it set.
    printer.update([](nuvemu::PrinterState& s) {
        // The printer is reserved and free of errors, so a status get would normally show 204.
        // With following switched off, the lowered bit must still be down in the answer.
        s.montaro.statesFollowJob = false;
        s.montaro.setState(204, false);
    });
    EXPECT_FALSE(raisedIn(ask(hdr('T', 0)), 204));
}

// The feeder runs out before card 2: its feed feeds nothing and raises the
// printer's feeder-empty error, never the text family's warning; the error
// stays once cards are put in, until the printer recovers; the card's feed
// sent again then feeds it.
TEST_F(MontaroPrinter, AnEmptyFeederRaisesItsErrorAndTheFeedFeedsNothing)
{
    // A single card is loaded, and the same one-card job is then sent twice, so the second feed is
    // the one that finds the feeder empty.
    printer.loadCards(1, 50);
    ask(hdr('=', 1) + "\x01");
    const std::vector<std::string> card = nuvemu::TestPrintFile::montaro({{"k", ""}});
    for (int copy = 0; copy < 2; ++copy) {
        for (const std::string& request : card) {
            ask(request);
        }
    }
    std::string status = ask(hdr('T', 0));
    EXPECT_TRUE(raisedIn(status, 296));
    EXPECT_NE(std::uint8_t(status[6]) & MontaroState::kMerr, 0);
    EXPECT_TRUE(raisedIn(status, 206)) << "no card in the printer";
    EXPECT_FALSE(nuvemu::StatusFlags::find(nuvemu::StatusFlags::kFeederEmpty)->isOn(printer.state().status));
    // The empty feed is not counted, and the print command after it has no card to deliver, so
    // there is one card in the count and one in the ledger.
    EXPECT_EQ(printer.state().job.cardsFed, 1);
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"delivered"}));

    // Loading cards does not clear the error by itself; the printer has to be told to recover.
    printer.loadCards(10, 50);
    EXPECT_TRUE(raisedIn(ask(hdr('T', 0)), 296)) << "the error latches";
    ask(passThrough("Z"));
    EXPECT_FALSE(raisedIn(ask(hdr('T', 0)), 296));
    for (const std::string& request : card) {
        ask(request);
    }
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"delivered", "delivered"}));
    // Ten were loaded and one was fed after the recovery. The feed that failed earlier took
    // nothing from this load.
    EXPECT_EQ(printer.state().job.feederCards, 9);
}

// With the laminator following the job, a printed card waits in the
// stand-by (260, the laminator ready for it: 13) with the states asked for,
// still in the printer (206 down); quitting the stand-by puts it in the
// laminator (15) until the next card begins, and a restart gives it up into
// the reject box. Without it, the cards leave those states alone.
TEST_F(MontaroPrinter, LaminatorStandByFollowsTheCardsWhenAsked)
{
    // The whole block is read each time, as the laminator states lie in different places in it.
    const std::string get = hdr('T', 0);
    ask(hdr('=', 1) + "\x01");
    for (const std::string& request : nuvemu::TestPrintFile::montaro({{"k", ""}})) {
        ask(request);
    }
    // Sent while following is off, to show that even the command that would quit a stand-by raises
    // none of the four states.
    ask(passThrough("#0."));
    for (int value : {13, 15, 33, 260}) {
        EXPECT_FALSE(raisedIn(ask(get), value)) << value;
    }

    printer.update([](nuvemu::PrinterState& s) {
        // From here on a printed card stops in the stand-by. The 33 in standByStates is an extra
        // state to raise along with it, chosen by the test.
        s.montaro.laminatorFollowsJob = true;
        s.montaro.standByStates = {33};
    });
    for (const std::string& request : nuvemu::TestPrintFile::montaro({{"ymck", ""}})) {
        ask(request);
    }
    std::string status = ask(get);
    EXPECT_TRUE(raisedIn(status, 260));
    EXPECT_TRUE(raisedIn(status, 13));
    EXPECT_TRUE(raisedIn(status, 33));
    EXPECT_FALSE(raisedIn(status, 15));
    EXPECT_FALSE(raisedIn(status, 206)) << "the card waiting in the stand-by is in the printer";
    // The waiting card already counts as delivered, although 206 says that it has not left the
    // printer.
    EXPECT_EQ(printer.state().job.cardsDelivered, 2);

    // Quitting moves the card on: 260 and 13 fall, 15 rises, and 206 rises since the printer
    // itself is empty again.
    ask(passThrough("#2,01."));
    status = ask(get);
    EXPECT_FALSE(raisedIn(status, 260));
    EXPECT_FALSE(raisedIn(status, 13));
    EXPECT_TRUE(raisedIn(status, 15));
    EXPECT_TRUE(raisedIn(status, 206));
    EXPECT_TRUE(raisedIn(status, 33)) << "the laminator's own states stay";
    ask(passThrough("#0."));
    // A second quit finds no stand-by, so it must neither raise anything nor take the card out of
    // the laminator.
    EXPECT_TRUE(raisedIn(ask(get), 15)) << "no stand-by to quit";

    // The feed of the next card is what ends 15; no status poll or delay is needed for it.
    ask(passThrough("@1."));
    EXPECT_FALSE(raisedIn(ask(get), 15));

    // A restart (the printer's cancel) gives up the card waiting in the
    // stand-by: it goes to the reject box, and the stand-by is over.
    printer.update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 0; });
    // These two finish the card fed by "@1." above, and it ends in the stand-by like the one
    // before.
    ask(passThrough("J"));
    ask(passThrough(">"));
    EXPECT_TRUE(raisedIn(ask(get), 260));
    ask(passThrough("@2,1."));
    // The restart dropped the reservation, so it is taken again. With restartMs at 0 the printer
    // answers at once and no wait is needed.
    ask(hdr('=', 1) + "\x01");
    status = ask(get);
    EXPECT_FALSE(raisedIn(status, 260));
    EXPECT_FALSE(raisedIn(status, 13));
    EXPECT_TRUE(raisedIn(status, 206));
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"delivered", "delivered", "spoiled"}));
    // The third card is now spoiled and not counted as delivered, so the total is the same 2 as
    // before it was printed.
    EXPECT_EQ(printer.state().job.cardsDelivered, 2);
    EXPECT_EQ(printer.state().job.cardsSpoiled, 1);
}

TEST_F(MontaroPrinter, RefusedEscapeCommandsAreAnsweredNakAndNotCarriedOut)
{
    // The entries match the start of a command: "M" refuses both "M0,3.ABC" and "M5,2.12", and
    // "@2" refuses "@2,1." but lets "@1." through.
    printer.update([](nuvemu::PrinterState& s) { s.montaro.refusedCommands = {"M", "@2"}; });
    const std::string nak = bytesOf({0x1C, 0x15, 0, 0, 0, 0});
    const std::string answered = bytesOf({0x1C, 0x50, 0, 0, 0, 0});
    EXPECT_EQ(ask(passThrough("M0,3.ABC")), nak);
    EXPECT_EQ(ask(passThrough("@2,1.")), nak);
    EXPECT_EQ(montaro().resets, 0) << "a refused restart does not restart";
    // Other commands, and data without ESC, go through in the same exchange.
    EXPECT_EQ(ask(passThrough("@1.") + passThrough("M5,2.12") + hdr('P', 1) + "M"),
              answered + nak + answered);
    // Refused commands are not listed, and the bare "M" is missing because it had no ESC and so
    // was no command to refuse.
    EXPECT_EQ(montaro().passThrough, (std::vector<std::string>{"@1."}));
    // The feed between the refused commands was really carried out, not just acknowledged.
    EXPECT_EQ(printer.state().job.cardsFed, 1);

    printer.update([](nuvemu::PrinterState& s) { s.montaro.refusedCommands.clear(); });
    EXPECT_EQ(ask(passThrough("M0,3.ABC")), answered);
    EXPECT_EQ(montaro().passThrough.back(), "M0,3.ABC");
}

TEST_F(MontaroPrinter, RestartGivesUpTheCardNotYetPrinted)
{
    // No silent time, so the commands after the first restart are read instead of being met with
    // silence.
    printer.update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 0; });
    ask(hdr('=', 1) + "\x01");
    // The first card is fed and given up at "@2,1." before its print. The second is printed by
    // ">", so the closing "@2." finds no card to give up.
    for (const char* command : {"@1.", "I0,0,2048,1300,0.", "J", "@2,1.", "@1.", "J", ">", "@2."})
        ask(passThrough(command));
    const nuvemu::JobState job = printer.state().job;
    EXPECT_EQ(job.cardsFed, 2);
    EXPECT_EQ(job.cardsDelivered, 1);
    // A card given up before its print is "dropped". It still counts as fed, which is why cardsFed
    // is 2 with one delivered.
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"dropped", "delivered"}));
}

// The printer reads the print command that ends a card and resets the
// connection before it answers: that command is not carried out and the card
// is given up. A print command mid-card (the front of a turned card) or with
// no card in the printer passes; the card sent again from its feed prints.
TEST_F(MontaroOverTcp, DropAfterCardResetsAtThePrintCommandThatEndsTheCard)
{
    Printer& printer = emulator.printer();
    // Stays in force for every exchange until clearFaults, but acts only at the print command that
    // would end a card.
    printer.faultAlways(Fault::dropAfterCard());
    EXPECT_FALSE(send(passThrough(">")).reset) << "no card in the printer";
    // The closing ">" is left out so that it can be sent by itself. The ">" inside the list prints
    // the front of a turned card and has to pass.
    const std::vector<std::string> duplex = {"@1.", "I0,0,2048,1300,0.", "J", "T",
                                             ">",   "I0,0,2048,1300,0.", "J"};
    for (const std::string& command : duplex) {
        SCOPED_TRACE(command);
        EXPECT_EQ(send(passThrough(command)).bytes, hdr('P', 0));
    }
    // The client sees a reset and no acknowledgement, so from its side it cannot tell whether the
    // card was printed.
    EXPECT_TRUE(send(passThrough(">")).reset);
    const auto last = printer.lastExchange();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->delivery, Delivery::Reset);
    EXPECT_EQ(last->fault, Fault::dropAfterCard());
    std::vector<std::string> carried = printer.state().montaro.passThrough;
    // Three were sent: one with no card in the printer, one for the front and one that would have
    // ended the card. The first two are in the list.
    EXPECT_EQ(std::count(carried.begin(), carried.end(), ">"), 2)
        << "the last print command is not carried out";
    EXPECT_EQ(outcomesOf(printer), std::vector<std::string>{"dropped"});

    printer.clearFaults();
    // The whole card is sent again from its feed, since the printer has given up the first one and
    // has nothing left to print.
    for (const std::string& command : duplex)
        send(passThrough(command));
    EXPECT_EQ(send(passThrough(">")).bytes, hdr('P', 0));
    EXPECT_EQ(outcomesOf(printer), (std::vector<std::string>{"dropped", "delivered"}));
    // Both attempts fed a card, so the dropped one is in this count as well as in the ledger.
    EXPECT_EQ(printer.state().job.cardsFed, 2);
}
