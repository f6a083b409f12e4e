// The Montaro laminator's actions through the printer's pass-through
// request, against the emulator's laminator, and the status bits from which
// the service reads the Montaro states.

#include "ActionBus.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamExchange.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamSetCardSideActionHandler.h"
#include <nuvservice/slice/device/MontaroStateBits.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using monitortest::bytes;
using monitortest::StatusMap;
using monitortest::text;
using nuvcore::type::DeviceTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionTypeEnum;
namespace cp = nuvprint::job::monitor::checkpoint;
using CardSide = cp::model::montaro::MontaroLamSetCardSideActionHandler;
using LamExchange = cp::model::montaro::MontaroLamExchange;
using Bytes = monitortest::Bytes;

// The four bytes after 0x1C 0x42 hold the length of what follows, 0x0A = 10: three bytes ending in
// the command's own length, 7, then the seven bytes from 0x1B to the closing 0x0D.
const Bytes kPreheatRequest =
    bytes({0x1C, 0x42, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x07, 0x1B, 0x53, 0x63, 0x61, 0x72, 0x74, 0x0D});
// The poll for the laminator's answer. It carries no data, so its length bytes are all zero.
const Bytes kRead = bytes({0x1C, 0x52, 0x00, 0x00, 0x00, 0x00});

// A test sets the emulator's laminator up first and then runs an action. It compares two records
// of the result: device.sent holds whole requests, settings reads and polls included, while
// laminatorCommands() holds just the text that reached the laminator.
class LaminatorTest : public monitortest::ActionBus
{
public:
    LaminatorTest() { montaro(); }

    void laminator(const std::function<void(nuvemu::MontaroState::Laminator&)>& edit)
    {
        printer.update([&edit](nuvemu::PrinterState& s) { edit(s.montaro.laminator); });
    }
    // Changes byte 10, counted from zero, and leaves the rest of the block as the emulator holds
    // it.
    void cardSide(std::uint8_t side)
    {
        printer.update([side](nuvemu::PrinterState& s) { s.montaro.ribbonFilmCard[10] = side; });
    }
    // The requests sent to the laminator, as the printer received them.
    std::vector<std::string> laminatorCommands() const { return printer.state().montaro.laminator.commands; }

    // Status 20 present and not raised is what lets the laminator actions send. Raised, or with no
    // map at all, preheat and card side send nothing.
    StatusMap laminating{{20, false}};
};

TEST_F(LaminatorTest, PreheatAnsweredAtTheThirdPoll)
{
    // The first two reads find no answer and the third one gets it.
    laminator([](auto& lam) { lam.answerAtPoll = 3; });
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_LAM_PREHEAT, true, laminating.get());
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(device.sent, (std::vector<Bytes>{kPreheatRequest, kRead, kRead, kRead}));
    EXPECT_EQ(device.timeouts, (std::vector<unsigned int>{5000, 5000, 5000, 5000}));
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"\x1BScart\r"}));
    // Two pauses for three polls: the wait comes after a poll without answer, so the one that
    // succeeds adds none. The parentheses make this two elements of 100 ms.
    EXPECT_EQ(clock.pauses(), (std::vector<nuvcore::Clock::duration>(2, std::chrono::milliseconds(100))));
}

// A preheat that fails is neither reported as unhandled nor asked for again, so the output alone
// does not show the failure. The number of requests shows where the exchange stopped.
TEST_F(LaminatorTest, PreheatFailuresStillReportHandled)
{
    struct Case
    {
        const char* name;
        std::function<void(LaminatorTest&)> setUp;
        // Counts the pass-through request too: 1 means it failed and no poll followed, 2 means the
        // first poll ended the exchange.
        std::size_t sends;
    };
    const std::vector<Case> cases = {
        {"pass-through refused",
         [](LaminatorTest& t) { t.printer.update([](nuvemu::PrinterState& s) { s.montaro.refused = "B"; }); },
         1},
        {"send refused by the Device slice", [](LaminatorTest& t) { t.device.answers[25] = 33; }, 1},
        {"another answer than OK",
         [](LaminatorTest& t) { t.laminator([](auto& lam) { lam.answer = "ERR"; }); }, 2},
        // A length beyond the answer's bytes: nothing is read past them and no poll follows.
        {"length beyond the answer",
         [](LaminatorTest& t) { t.laminator([](auto& lam) { lam.claimedLength = 3; }); }, 2},
        {"read answer cut short",
         [](LaminatorTest& t) {
             // The length 6 is given because the text holds zero bytes, at which a plain C string
             // would end. The header announces two bytes of data and none follow.
             t.printer.update(
                 [](nuvemu::PrinterState& s) { s.montaro.replies['R'] = std::string("\x1CR\0\0\0\x02", 6); });
         },
         2},
    };
    for (const Case& c : cases) {
        device.sent.clear();
        device.answers.clear();
        // The fixture is shared by all the cases, so the previous fault has to be cleared before
        // setUp puts in the next one.
        printer.update([](nuvemu::PrinterState& s) {
            s.montaro.laminator = {};
            s.montaro.refused.clear();
            s.montaro.replies.clear();
        });
        c.setUp(*this);
        const auto output =
            run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_LAM_PREHEAT, true, laminating.get());
        EXPECT_TRUE(output.handled) << c.name;
        EXPECT_FALSE(output.repeat) << c.name;
        EXPECT_EQ(device.sent.size(), c.sends) << c.name;
    }
    // Checked once for all the cases: a refusal or a malformed answer ends the exchange at once,
    // and only a laminator that has not answered yet is waited for.
    EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(LaminatorTest, SilentLaminatorIsGivenUpAfterFiveSeconds)
{
    // Zero stands for a laminator that never answers, as no poll has that number.
    laminator([](auto& lam) { lam.answerAtPoll = 0; });
    // Starts filled, so that the check for an empty answer shows that send() clears it even when
    // it gives up.
    std::vector<unsigned char> answer = {'x'};
    auto c = context();
    const auto start = clock.time();
    EXPECT_EQ(LamExchange::send(c, &cp::CstLamPreHeatCmd, &answer, std::chrono::seconds(5)), 1);
    EXPECT_TRUE(answer.empty());
    // The poll made at exactly 5000 ms still counts as in time. Polls at 0, 100, ... 5000 ms make
    // 51, each followed by a 100 ms pause, and 51 x 100 = 5100.
    EXPECT_EQ(clock.time() - start, std::chrono::milliseconds(5100));
    EXPECT_EQ(device.sent.size(), 1u + 51u);
}

TEST_F(LaminatorTest, NothingToLaminateOrNoStatusSendsNothing)
{
    // Status 20 raised means there is nothing to laminate. The action then reports unhandled,
    // unlike a preheat that was tried and failed.
    StatusMap noLamination({{20, true}});
    for (auto action : {PJCAT_MONTARO_LAM_PREHEAT, PJCAT_MONTARO_LAM_SET_CARD_SIDE}) {
        EXPECT_FALSE(run(DeviceTypeEnum::DT_MONTARO, action, true, noLamination.get()).handled);
        EXPECT_FALSE(run(DeviceTypeEnum::DT_MONTARO, action, true, nullptr).handled);
    }
    // The list is not cleared between the runs, so this covers both actions with both kinds of
    // status.
    EXPECT_TRUE(device.sent.empty());
}

TEST_F(LaminatorTest, CardSideFollowsThePrinterAndTheDuplexMode)
{
    const Bytes sideV = bytes({0x1C, 0x42, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x09, 0x1B, 0x50, 0x73, 0x6F,
                               0x65, 0x63, 0x3B, 0x56, 0x0D});
    struct Case
    {
        std::uint8_t side;
        const char* duplex;  // null: no entry
        std::string command; // empty: none
    };
    // Side 0 is the one where duplex matters: V without it, R with it. Side 1 gives R and side 2
    // gives V either way, and side 5 gives no command. The entry counts as set for "true" in
    // either case shown, but not for "1".
    const std::vector<Case> cases = {
        {0, nullptr, "\x1BPsoec;V\r"},
        {0, "true", "\x1BPsoec;R\r"},
        {0, "TRUE", "\x1BPsoec;R\r"},
        {0, "1", "\x1BPsoec;V\r"},
        {1, nullptr, "\x1BPsoec;R\r"},
        {1, "true", "\x1BPsoec;R\r"},
        {2, nullptr, "\x1BPsoec;V\r"},
        {2, "true", "\x1BPsoec;V\r"},
        {5, nullptr, ""},
        {5, "true", ""},
    };
    for (const Case& c : cases) {
        device.sent.clear();
        // Resetting the laminator also empties its list of commands, so the comparison below sees
        // this case's command alone.
        printer.update([](nuvemu::PrinterState& s) { s.montaro.laminator = {}; });
        cardSide(c.side);
        // The data outlives each run. Without the erase, a case with no entry would inherit the
        // value of the case before it.
        data.erase("DUPLEX_MODE");
        if (c.duplex != nullptr)
            data["DUPLEX_MODE"] = c.duplex;
        const auto output =
            run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_LAM_SET_CARD_SIDE, true, laminating.get());
        EXPECT_TRUE(output.handled);
        ASSERT_GE(device.sent.size(), 2u);
        // Both settings reads go out before any command, in this order, even when the side then
        // turns out to need none.
        EXPECT_EQ(device.sent[0], cp::CstMontaroReadParams1Cmd);
        EXPECT_EQ(device.sent[1], cp::CstMontaroReadParams2Cmd);
        EXPECT_EQ(laminatorCommands(),
                  c.command.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.command})
            << int(c.side) << " " << (c.duplex ? c.duplex : "-");
        // Two settings reads, and with a command also its pass-through request and one poll.
        EXPECT_EQ(device.sent.size(), c.command.empty() ? 2u : 4u);
    }
    cardSide(0);
    data.erase("DUPLEX_MODE");
    device.sent.clear();
    run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_LAM_SET_CARD_SIDE, true, laminating.get());
    ASSERT_EQ(device.sent.size(), 4u);
    // Index 2 is the first request after the two settings reads. Its length 0x0C = 12 is the three
    // leading bytes plus the nine of the command.
    EXPECT_EQ(device.sent[2], sideV);
}

TEST_F(LaminatorTest, CardSideStopsAtARefusedOrShortSettingsRead)
{
    struct Case
    {
        const char* name;
        char letter;
        std::string reply; // empty: refused
        std::size_t sends;
    };
    // A refused first read stops the action before the second, but a short first reply does not:
    // both reads go out and then no command follows. The short replies are a six-byte header plus
    // data, 6 + 10 = 16 and 6 + 9 = 15 bytes, with header lengths that match, so it is the missing
    // data that stops the action.
    const std::vector<Case> cases = {
        {"service settings refused", 'h', "", 1},
        {"card settings refused", 'p', "", 2},
        {"card settings of 16 bytes", 'p', std::string("\x1Cp\0\0\0\x0A", 6) + std::string(10, '\0'), 2},
        {"service settings of 15 bytes", 'h', std::string("\x1Ch\0\0\0\x09", 6) + std::string(9, '\0'), 2},
    };
    for (const Case& c : cases) {
        device.sent.clear();
        printer.update([&c](nuvemu::PrinterState& s) {
            s.montaro.refused.clear();
            s.montaro.replies.clear();
            if (c.reply.empty())
                s.montaro.refused = std::string(1, c.letter);
            else
                s.montaro.replies[c.letter] = c.reply;
        });
        const auto output =
            run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_LAM_SET_CARD_SIDE, true, laminating.get());
        EXPECT_TRUE(output.handled) << c.name;
        EXPECT_EQ(device.sent.size(), c.sends) << c.name;
        // The laminator is not reset between cases, so a command sent by an earlier one would show
        // here as well.
        EXPECT_TRUE(laminatorCommands().empty()) << c.name;
    }
}

TEST(MontaroLamCardEject, TableAsListed)
{
    // Rows: mode, eject, then the eject side for card sides 0, 1, 2 and 3.
    const std::vector<std::array<int, 6>> rows = {
        {0, 0, 0, 1, 1, 3}, {1, 0, 0, 1, 1, 3}, {2, 0, 0, 1, 1, 3}, {0, 1, 0, 1, 1, 3},
        {1, 1, 0, 1, 0, 3}, {2, 1, 3, 3, 3, 3}, {0, 2, 3, 3, 3, 3}, {1, 2, 3, 3, 3, 3},
    };
    // The first two columns select the row, so the result for a side is at 2 + side: mode 1, eject
    // 1, side 2 reads r[4] of {1, 1, 0, 1, 0, 3}, which is 0.
    for (const auto& r : rows)
        for (int side = 0; side <= 3; ++side)
            EXPECT_EQ(CardSide::getPrinterCardEjectSide(r[0], r[1], side), r[2 + side])
                << r[0] << " " << r[1] << " " << side;
    // With eject 1, side 2 is the one place where modes 0 and 1 differ: 0 here, 1 in the next
    // line.
    EXPECT_EQ(CardSide::getPrinterCardEjectSide(1, 1, 2), 0);
    EXPECT_EQ(CardSide::getPrinterCardEjectSide(0, 1, 2), 1);
    // A side below the table's range gives 3, the same as side 3.
    EXPECT_EQ(CardSide::getPrinterCardEjectSide(0, 1, -1), 3);
}

TEST_F(LaminatorTest, CancelEndsAsSoonAsTheLaminatorAnswersOrAfterTenSeconds)
{
    // No status map is passed here, and the cancel is still handled, whereas preheat needs one.
    auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_LAM_CANCEL_JOB, false);
    EXPECT_TRUE(output.handled);
    EXPECT_EQ(device.sent, (std::vector<Bytes>{bytes({0x1C, 0x42, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x05,
                                                      0x1B, 0x53, 0x63, 0x65, 0x0D}),
                                               kRead}));
    laminator([](auto& lam) { lam.answerAtPoll = 0; });
    device.sent.clear();
    const auto start = clock.time();
    output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_LAM_CANCEL_JOB, true);
    EXPECT_TRUE(output.handled);
    // The same count as for the five-second limit: polls from 0 to 10000 ms make 101, each with
    // its 100 ms pause. The action reports handled although no answer came.
    EXPECT_EQ(clock.time() - start, std::chrono::milliseconds(10100));
    EXPECT_EQ(device.sent.size(), 1u + 101u);
}

TEST_F(LaminatorTest, TheLaminatorOptionBuildsThePreheatAfterEachCard)
{
    const std::string name = kPrinter;
    const auto trigger = nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum::PJCAHTT_ALWAYS;
    // Without the option there is no handler at all, so the factory returns null for this
    // checkpoint instead of a handler that does nothing.
    EXPECT_EQ(cp::CheckpointActionHandlerFactory::Build(DeviceTypeEnum::DT_MONTARO,
                                                        PJCAT_POST_BEFORECARDPRINT, trigger, &name, &caller,
                                                        &provider, nullptr),
              nullptr);
    printer.update([](nuvemu::PrinterState& s) { s.montaro.setOption("Laminator", true); });
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_POST_BEFORECARDPRINT, true, laminating.get());
    EXPECT_TRUE(output.handled);
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"\x1BScart\r"}));
    // The list still holds the calls of the first Build, so this shows that the option was asked
    // for before anything else.
    EXPECT_EQ(device.calls.front(), "option P Laminator");
}

TEST(MontaroStateBits, TheTableTheServiceAndTheEmulatorShare)
{
    // The order matters as well as the content, since each entry is compared with the table by
    // index. The ranges give 8 + 22 + 2 + 21 = 53 states.
    std::vector<int> values = {204, 206, 207, 229, 231, 236, 238, 260};
    for (int v = 295; v <= 316; ++v)
        values.push_back(v);
    values.push_back(344);
    values.push_back(345);
    for (int v = 13; v <= 33; ++v)
        values.push_back(v);
    const auto& states = slice::device::MontaroStateBits::States();
    ASSERT_EQ(states.size(), values.size());
    // A set drops duplicates, so two states or options sharing a byte and mask would make it
    // smaller than the 53 + 3 = 56 expected below.
    std::set<std::pair<std::size_t, int>> bits;
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i].value, values[i]) << i;
        // Bytes no record decodes: 0 is the state byte and 41 the card wait.
        EXPECT_TRUE(states[i].byte >= 1 && states[i].byte <= 59 && states[i].byte != 41) << i;
        bits.insert({states[i].byte, states[i].mask});
    }
    for (const auto& option : slice::device::MontaroStateBits::Options())
        bits.insert({option.byte, option.mask});
    EXPECT_EQ(bits.size(), states.size() + 3) << "every bit is used once";

    for (const auto& bit : states) {
        // A new emulator for each state, so that the bit under test is the only one raised.
        nuvemu::MontaroState emulator;
        ASSERT_TRUE(emulator.setState(bit.value, true)) << bit.value;
        slice::device::DeviceStatus::StatusMap map;
        slice::device::MontaroStateBits::AddStates(emulator.status.data(), emulator.status.size(), map);
        // Every state of the table gets an entry, raised or not.
        EXPECT_EQ(map.size(), states.size());
        for (auto& [status, entry] : map) {
            EXPECT_EQ(entry->IsRaised(), static_cast<int>(status) == bit.value) << bit.value;
            // The map holds plain pointers and the test owns the entries, so each is deleted once
            // its check is done.
            delete entry;
        }
    }
    nuvemu::MontaroState emulator;
    // 205 lies between two listed states but is not in the table, and setState() reports that by
    // returning false.
    EXPECT_FALSE(emulator.setState(205, true));
    for (const char* name : {"Laminator", "ISOMagEncoder", "JIS2MagEncoder"}) {
        // Starts as the opposite of the expected value, so the check fails if OptionPresent()
        // returns true without writing its result.
        bool present = true;
        ASSERT_TRUE(slice::device::MontaroStateBits::OptionPresent(emulator.status.data(),
                                                                   emulator.status.size(), name, &present));
        EXPECT_FALSE(present) << name;
        ASSERT_TRUE(emulator.setOption(name, true));
        ASSERT_TRUE(slice::device::MontaroStateBits::OptionPresent(emulator.status.data(),
                                                                   emulator.status.size(), name, &present));
        EXPECT_TRUE(present) << name;
    }
    bool present = true;
    // The return value tells whether the name is known, and the last argument whether the option
    // is fitted. An unknown name is thus not the same as an absent option.
    EXPECT_FALSE(slice::device::MontaroStateBits::OptionPresent(
        emulator.status.data(), emulator.status.size(), "OptionMag", &present));
    // A short block reads as nothing raised.
    slice::device::DeviceStatus::StatusMap map;
    // A size of 1 covers byte 0 alone, and the table's states begin at byte 1, so none of them can
    // be read.
    slice::device::MontaroStateBits::AddStates(emulator.status.data(), 1, map);
    for (auto& [status, entry] : map) {
        EXPECT_FALSE(entry->IsRaised());
        delete entry;
    }
}

} // namespace
