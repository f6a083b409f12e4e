/*
 * Checks the limits of the random session identifiers and integer ranges by drawing many values
 * and looking at the smallest, the largest or the set of those seen.
 */
#include "utils/RandomUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace {

using nuvara::RandomUtils;

TEST(RandomUtilsTest, SessionIdentifiersStayInElevenTo65535)
{
    // Each starts at the opposite end, so the first draw replaces both unless it equals that end.
    unsigned lowest = 65535;
    unsigned highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const unsigned sid = RandomUtils::randomSid();
        ASSERT_GE(sid, 11u);
        ASSERT_LE(sid, 65535u);
        lowest = std::min(lowest, sid);
        highest = std::max(highest, sid);
    }
    // 200000 uniform draws reach within 1000 of both ends (failure odds ~1e-1300).
    EXPECT_LT(lowest, 1011u);
    EXPECT_GT(highest, 64535u);
}

TEST(RandomUtilsTest, RangesIncludeBothEnds)
{
    struct Case
    {
        int low;
        int high;
        int expectLow;
        int expectHigh;
    };
    const Case cases[] = {
        {0, 3, 0, 3},
        {-10, -7, -10, -7},
        {5, 5, 5, 5},
        {7, 2, 2, 7}, // given the wrong way round
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 2},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // At most four values are possible, so 2000 uniform draws miss one with negligible odds.
        // For 0..3 the set must hold 3 - 0 + 1 = 4.
        for (int i = 0; i < 2000; ++i) {
            const int value = RandomUtils::randomRange(c.low, c.high);
            ASSERT_GE(value, c.expectLow) << c.low << ".." << c.high;
            ASSERT_LE(value, c.expectHigh) << c.low << ".." << c.high;
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.expectHigh - c.expectLow + 1))
            << c.low << ".." << c.high;
    }

    // The width of this range does not fit in an int. More than 90 different values in 100 draws
    // rule out a collapsed range.
    std::set<int> wide;
    for (int i = 0; i < 100; ++i) {
        wide.insert(RandomUtils::randomRange(INT_MIN, INT_MAX));
    }
    EXPECT_GT(wide.size(), 90u);
}

} // namespace
