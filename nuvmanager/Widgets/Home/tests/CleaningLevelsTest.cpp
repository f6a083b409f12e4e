// The grades of the cleaning counters and the gauge values where the
// widgets' tests cannot reach them (overflow, values beyond the bar).
#include "CleaningLevels.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CleaningLevels, TheGradesOfTheCounters)
{
    using cleaninglevels::Level;
    const struct
    {
        int beforeAdvised;
        int beforeMandatory;
        Level level;
    } cases[] = {
        {199, 500, Level::Medium}, {200, 500, Level::High}, {-1, 500, Level::Low},
        {300, 0, Level::Low},      {0, 1, Level::Medium},   {5000, -4, Level::Low},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cleaninglevels::grade(c.beforeAdvised, c.beforeMandatory), c.level)
            << c.beforeAdvised << " " << c.beforeMandatory;
    }
    EXPECT_EQ(cleaninglevels::cardsBeforeMandatory(1000, 800, 50), 250);
    EXPECT_EQ(cleaninglevels::cardsBeforeMandatory(INT_MAX, -10, 5), INT_MAX) << "no overflow";
    EXPECT_EQ(cleaninglevels::laminatorGaugeValue(7000, 5000), 100) << "kept within the bar";
    EXPECT_EQ(cleaninglevels::laminatorGaugeValue(-5, 5000), 0);
    EXPECT_EQ(cleaninglevels::laminatorGaugeValue(40, -1), 0);
}

} // namespace
