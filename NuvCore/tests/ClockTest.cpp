// The suite's clock: the steady clock by default, and an installed clock
// that every wait and pause then goes through.

#include <nuvcore/Clock.h>

#include "nuvtest/ManualClock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace std::chrono_literals;
using nuvcore::Clock;

// Checks that Clock's static calls are served by a ManualClock while one is alive, and by the
// steady clock before and after. Each test builds its own manual clock, moves time through the
// Clock sleeps or advance, and reads back the time and the record of sleeps. Construction installs
// the clock and destruction gives the old one back, so its scope has to close before real time is
// read again.
TEST(Clock, InstalledClockTakesOverAndIsGivenBack)
{
    const auto before = Clock::now();
    {
        nuvtest::ManualClock manual;
        const auto start = Clock::now();
        EXPECT_EQ(start, manual.time());
        Clock::sleepFor(5s);
        EXPECT_EQ(Clock::now(), start + 5s);
        Clock::sleepUntil(start + 7s);
        Clock::sleepUntil(start + 1s); // already past: no move back, a pause of 0
        manual.advance(1h);
        EXPECT_EQ(Clock::now(), start + 7s + 1h);
        EXPECT_EQ(manual.sleeps(), 3);
        // 5 s, then 2 s from 5 to 7, then 0 for the past deadline; the hour from advance is not
        // slept time.
        EXPECT_EQ(manual.slept(), 7s);
    }
    // The steady clock again.
    const auto after = Clock::now();
    EXPECT_GE(after, before);
    EXPECT_LT(after, before + 1h);
}

TEST(Clock, WaitersWakeWhenTheTimeOrTheSleepsAreThere)
{
    nuvtest::ManualClock manual;
    const auto start = manual.time();
    std::thread sleeper([] {
        for (int i = 0; i < 3; ++i) {
            Clock::sleepFor(100ms);
        }
    });
    EXPECT_TRUE(manual.awaitSleeps(3));
    EXPECT_TRUE(manual.awaitTime(start + 300ms));
    sleeper.join();
    EXPECT_FALSE(manual.awaitTime(start + 1s, 1ms)) << "nothing moves the time past 300 ms";
}

TEST(Clock, ActionsRunOnTheThreadThatReachesTheirTime)
{
    nuvtest::ManualClock manual;
    const auto start = manual.time();
    std::vector<int> order;
    manual.at(start + 250ms, [&] { order.push_back(250); });
    manual.at(start + 50ms, [&] { order.push_back(50); });
    for (int i = 0; i < 3; ++i) {
        order.push_back(i);
        Clock::sleepFor(100ms);
    }
    // The sleeps end at 100, 200 and 300 ms, so the 50 ms action falls in the first and the 250 ms
    // one in the third, whatever the order they were registered in.
    EXPECT_EQ(order, (std::vector<int>{0, 50, 1, 2, 250}));
    EXPECT_EQ(manual.pauses(), (std::vector<Clock::duration>{100ms, 100ms, 100ms}));
}
