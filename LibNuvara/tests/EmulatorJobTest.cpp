// Print jobs on the printer emulator as the device library sees them: the
// ribbon query reads the counters that printing takes from, the status shows
// what stopped a job, and the emulator's flag table matches the library's.

#include <nuvara/c/nuvara_flags.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/info/ColorRibbonInfo.h>
#include <nuvara/com/info/RetransferFilmInfo.h>

#include "nuvemu/StatusFlags.h"
#include "nuvemu/TestPrintFile.h"

#include "ConnectionTestSupport.h"

#include <gtest/gtest.h>

using nuvemu::TestPrintFile;

namespace {

constexpr int kTimeoutMs = 5000;

// Fixture for jobs sent over a live connection to the emulated printer. The tests arrange the
// printer's state or a scheduled condition first, send the job with print(), and then compare two
// views of the result: the emulator's own record through printed(), and what the library reports
// through status().
class EmulatorJob : public conntest::EmulatorConnection
{
protected:
    // The print file in two writes around its claim release, each followed
    // by the firmware version question that tells when the printer has read
    // it, as a print session of the library sends it.
    void print(nuvara::NuvConnection& connection, const std::string& file)
    {
        // The first write stops right before the claim release, so the printer holds the whole job
        // while its claim is still open. That gap is what lets the claim flag be checked between
        // the two writes.
        const std::size_t cut = TestPrintFile::claimReleaseAt(file);
        char reply[64] = {};
        // A failing ASSERT leaves print() but not the calling test, which then goes on with its
        // own checks.
        ASSERT_EQ(connection.write(file.data(), cut, kTimeoutMs), static_cast<int>(cut));
        EXPECT_GT(connection.sendCommand("Rfv", reply, sizeof reply, kTimeoutMs), 0);
        EXPECT_STREQ(reply, "5.1.14");
        EXPECT_TRUE(status(connection).isOn(NUVARA_INF_CLAIM));
        const std::size_t rest = file.size() - cut;
        ASSERT_EQ(connection.write(file.data() + cut, rest, kTimeoutMs), static_cast<int>(rest));
        EXPECT_GT(connection.sendCommand("Rfv", reply, sizeof reply, kTimeoutMs), 0);
    }

    // Failures are reported with EXPECT because ASSERT returns without a value and so cannot be
    // used in a function that returns one.
    nuvara::NuvHwStatus status(nuvara::NuvConnection& connection)
    {
        nuvara::NuvHwStatus status;
        EXPECT_EQ(connection.getStatus(&status, nuvara::Connection::STATUS_MODE_FRESH, kTimeoutMs), 0);
        return status;
    }

    // Filters the ledger by outcome and keeps its order, so a comparison with {1, 2} also catches
    // a card delivered twice or out of turn.
    std::vector<int> printed()
    {
        std::vector<int> numbers;
        for (const nuvemu::CardRecord& card : printer().state().job.ledger) {
            if (card.outcome == nuvemu::JobState::kDelivered) {
                numbers.push_back(card.number);
            }
        }
        return numbers;
    }
};

} // namespace

TEST_F(EmulatorJob, TenCardsTakeTenPrintsFromTheRibbonTheLibraryReads)
{
    auto connection = connect();
    nuvara::ColorRibbonInfo before;
    ASSERT_EQ(connection->getRibbonInfo(&before, NUVARA_CACHE_WRITE), 0);

    print(*connection, TestPrintFile::standard(10));
    EXPECT_EQ(printer().state().job.cardsDelivered, 10);

    nuvara::ColorRibbonInfo after;
    ASSERT_EQ(connection->getRibbonInfo(&after, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(after.remaining, before.remaining - 10);
    EXPECT_EQ(after.capacity, before.capacity);
    // The percentage is cut to a whole number: 311 * 100 / 500 is 62.2. The ribbon therefore stood
    // at 321 before the ten cards.
    EXPECT_EQ(after.progress, 62); // 311 of 500 left
    EXPECT_FALSE(status(*connection).isOn(NUVARA_INF_CLAIM));
}

TEST_F(EmulatorJob, RetransferPrinterTakesFromTheFilmToo)
{
    // Or-ing the bit in keeps the rest of the configuration, and doing it before connect() means
    // the connection meets a printer that already has it.
    printer().update([](nuvemu::PrinterState& s) { s.status.cfg |= 0x20000000u; });
    auto connection = connect();
    print(*connection, TestPrintFile::standard({{"ymcko", "k"}, {"k", ""}}));
    nuvara::RetransferFilmInfo film;
    ASSERT_EQ(connection->getRibbonInfo(&film, NUVARA_CACHE_WRITE), 0);
    // Two cards take three from the film, so the film is counted by printed side and not by card.
    EXPECT_EQ(film.remaining, 800 - 3);
}

TEST_F(EmulatorJob, CoverOpenedBeforeTheThirdCardShowsAndClosingItPrintsTheCardOnce)
{
    // The parsed condition is dereferenced at once, so its text has to be valid. It is scheduled
    // ahead of the job because print() returns only after the printer has read everything.
    printer().schedule(*nuvemu::Condition::parse("raise WAR_COVER_OPEN before card 3", nullptr));
    auto connection = connect();
    print(*connection, TestPrintFile::standard(4));
    EXPECT_EQ(printed(), (std::vector<int>{1, 2}));
    const nuvara::NuvHwStatus stopped = status(*connection);
    EXPECT_TRUE(stopped.isOn(NUVARA_WAR_COVER_OPEN));
    EXPECT_TRUE(stopped.isOn(NUVARA_INF_CLAIM)); // the job is not over

    printer().closeCover();
    // Nothing more is sent after the cover closes: the printer finishes cards 3 and 4 from the
    // data it already has.
    EXPECT_EQ(printed(), (std::vector<int>{1, 2, 3, 4}));
    const nuvara::NuvHwStatus done = status(*connection);
    EXPECT_FALSE(done.isOn(NUVARA_WAR_COVER_OPEN));
    EXPECT_FALSE(done.isOn(NUVARA_INF_CLAIM));
}

TEST_F(EmulatorJob, RibbonRunningOutRaisesTheFlagsTheLibraryReads)
{
    // With two prints on the ribbon and the low mark at 1, the first card leaves 1 and the second
    // leaves 0, so both flags are up when card 3 finds no ribbon.
    printer().update([](nuvemu::PrinterState& s) { s.job.ribbonLowAt = 1; });
    printer().changeRibbon(2);
    auto connection = connect();
    print(*connection, TestPrintFile::standard(3));
    EXPECT_EQ(printed(), (std::vector<int>{1, 2}));
    const nuvara::NuvHwStatus ended = status(*connection);
    EXPECT_TRUE(ended.isOn(NUVARA_INF_RIBBON_LOW));
    EXPECT_TRUE(ended.isOn(NUVARA_WAR_RIBBON_ENDED));
    nuvara::ColorRibbonInfo ribbon;
    ASSERT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(ribbon.remaining, 0);
}

// Every flag of the emulator sits on the library's bit, in the library's order.
TEST(EmulatorFlags, MatchTheLibrarysFlagTable)
{
    const std::vector<nuvemu::StatusFlag>& flags = nuvemu::StatusFlags::all();
    ASSERT_EQ(flags.size(), 256u);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(flags[i].name);
        nuvara::NuvHwStatus status;
        status.set(static_cast<nuvara_flag_e>(i), true);
        nuvemu::StatusWords words;
        words.cfg = status.cfg();
        words.inf = status.inf();
        words.war = status.war();
        words.err = status.err();
        words.ex = {status.ex1(), status.ex2(), status.ex3(), status.ex4()};
        // Comparing the whole list proves that the bit raises this flag and no other. The 256
        // flags fill eight words of 32 bits.
        EXPECT_EQ(nuvemu::StatusFlags::raised(words), std::vector<std::string>{flags[i].name});
    }
    // The loop above takes its names from the emulator's table alone. These pairs tie some of them
    // to the library's enumerators, so a table with swapped names would not pass unnoticed here.
    const struct
    {
        nuvara_flag_e flag;
        const char* name;
    } named[] = {
        {NUVARA_INF_CLAIM, "INF_CLAIM"},
        {NUVARA_INF_RIBBON_LOW, "INF_RIBBON_LOW"},
        {NUVARA_WAR_COVER_OPEN, "WAR_COVER_OPEN"},
        {NUVARA_WAR_FEEDER_EMPTY, "WAR_FEEDER_EMPTY"},
        {NUVARA_WAR_RIBBON_ENDED, "WAR_RIBBON_ENDED"},
        {NUVARA_ERR_MECHANICAL, "ERR_MECHANICAL"},
    };
    for (const auto& n : named) {
        EXPECT_STREQ(flags[static_cast<std::size_t>(n.flag)].name, n.name);
    }
}
