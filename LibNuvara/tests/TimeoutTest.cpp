/*
 * Checks the deadline type that turns a duration into remaining and elapsed milliseconds. Tests on
 * the real clock allow a margin, while the one with ManualClock can ask for exact numbers. A
 * fixture that captures the log covers the fallback for deadlines that are already over.
 */
#include <nuvara/utils/Timeout.h>

#include <nuvcore/Log.h>

#include <gtest/gtest.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <string>
#include <thread>

namespace {

using nuvara::Timeout;
using namespace std::chrono_literals;

// Only the plain integer 0 stands for the default; the bounds leave one second for a slow machine.
TEST(TimeoutTest, ZeroMillisecondsMeansThirtySeconds)
{
    const Timeout timeout(0);
    EXPECT_GT(timeout.remainingMs(), 29000);
    EXPECT_LE(timeout.remainingMs(), 30000);
    EXPECT_GT(*timeout, 29000);
    EXPECT_LE(*timeout, 30000);
    EXPECT_GE(timeout.elapsedMs(), 0);
}

// A chrono duration of 0 is taken literally and is over at once, unlike the integer 0. Negative
// values of both kinds stay negative.
TEST(TimeoutTest, ExactDurationsAndNegativeValues)
{
    const Timeout zero(std::chrono::milliseconds(0));
    EXPECT_LE(zero.remainingMs(), 0);
    EXPECT_LE(*zero, 0);

    const Timeout negative(-5);
    EXPECT_LE(negative.remainingMs(), -5);

    const Timeout chronoNegative(-250ms);
    EXPECT_LE(chronoNegative.remainingMs(), -250);

    const Timeout hour(std::chrono::milliseconds(3600000));
    EXPECT_GT(hour.remainingMs(), 3599000);
}

TEST(TimeoutTest, RemainingTimeShrinksAsTimePasses)
{
    // Stands in for real time from here on, so 1000 - 60 is exactly 940.
    nuvtest::ManualClock clock;
    const Timeout timeout(1000);
    clock.advance(60ms);
    EXPECT_EQ(timeout.elapsedMs(), 60);
    EXPECT_EQ(timeout.remainingMs(), 940);

    // A copy is the same deadline, not a fresh one.
    const Timeout copy = timeout;
    clock.advance(940ms);
    EXPECT_EQ(copy.elapsedMs(), 1000);
    EXPECT_EQ(copy.remainingMs(), 0);
    EXPECT_EQ(timeout.remainingMs(), 0);
    clock.advance(1ms);
    EXPECT_EQ(*timeout, -1);
}

// 2^40 ms is about 1.1 million million, far above INT_MAX (2147483647). remainingMs() is wide
// enough for it, but the int results must stop at the limit: cutting off the upper bits of 2^40
// would leave 0, a deadline that looks expired.
TEST(TimeoutTest, IntRemainingSaturatesInsteadOfWrapping)
{
    const Timeout far(std::chrono::milliseconds(std::int64_t{1} << 40));
    EXPECT_GT(far.remainingMs(), std::int64_t{INT_MAX});
    EXPECT_EQ(*far, INT_MAX);
    EXPECT_EQ(far.remainingTimeOr(7), INT_MAX);

    const Timeout past(std::chrono::milliseconds(-(std::int64_t{1} << 40)));
    EXPECT_EQ(*past, INT_MIN);
}

// The device library's lines down to information, captured as
// "<priority letter>><logger>> <text>". Other tests of this program may have
// changed the root's level or pattern when they share the process.
class TimeoutLogTest : public ::testing::Test
{
protected:
    std::string logText() const { return log_.text(); }

    // Declared before log_, whose file lies in this folder, so the folder outlives the capture.
    nuvtest::TempDir folder_{"nuvtimeout"};
    nuvtest::LogCapture log_{folder_ / "lib.log", Poco::Message::PRIO_INFORMATION, "%q>%[logger]> %t",
                             Poco::Message::PRIO_INFORMATION};
};

TEST_F(TimeoutLogTest, ExpiredDeadlineGivesTheFallbackAndWarns)
{
    const char* warning =
        "The timeout is already over, but is used in a context that needs a strictly positive value";

    const Timeout live(5000);
    const int remaining = live.remainingTimeOr(500);
    EXPECT_GT(remaining, 4000);
    EXPECT_LE(remaining, 5000);
    EXPECT_EQ(logText().find(warning), std::string::npos);

    // Built from a chrono value, since the integer 0 would give thirty seconds.
    const Timeout over(std::chrono::milliseconds(0));
    EXPECT_EQ(over.remainingTimeOr(500), 500);
    const std::string text = logText();
    const auto at = text.find(warning);
    ASSERT_NE(at, std::string::npos) << text;
    // Written at warning priority, through the device library's logger.
    const auto lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    EXPECT_EQ(text[lineStart], 'W') << text;
    EXPECT_NE(text.find(">LibNuvara>", lineStart), std::string::npos) << text;

    const Timeout negative(-1);
    EXPECT_EQ(negative.remainingTimeOr(42), 42);
}

} // namespace
