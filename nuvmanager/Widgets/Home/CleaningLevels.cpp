/*
 * Turns cleaning counters into a grade, a style name and a gauge value by arithmetic alone, with
 * no state kept between calls. The printer's name follows the grade of its card counts, the
 * laminator's follows the percentage.
 */
#include "CleaningLevels.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace cleaninglevels {

namespace {

constexpr int kHighAbove = 199;
constexpr int kLaminatorMediumBelow = 10;

const char* levelName(Level level)
{
    switch (level) {
    case Level::Low:
        return "remainingCapacityLow";
    case Level::High:
        return "remainingCapacityHigh";
    case Level::Medium:
        break;
    }
    return "remainingCapacityMedium";
}

} // namespace

int cardsBeforeMandatory(int mandatoryInterval, int advisedInterval, int cardsBeforeAdvised)
{
    // The cast comes first so that the whole sum runs in long long and extreme counters clamp
    // instead of overflowing int.
    const long long left = static_cast<long long>(mandatoryInterval) - advisedInterval + cardsBeforeAdvised;
    return static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX));
}

Level grade(int cardsBeforeAdvised, int cardsBeforeMandatory)
{
    if (cardsBeforeMandatory <= 0 || cardsBeforeAdvised < 0) {
        return Level::Low;
    }
    return cardsBeforeAdvised > kHighAbove ? Level::High : Level::Medium;
}

PrinterGauge printerGauge(int mandatoryInterval, int cardsBeforeAdvised, int cardsBeforeMandatory)
{
    if (mandatoryInterval <= 0) {
        return {levelName(Level::Low), 0};
    }
    const char* name = levelName(grade(cardsBeforeAdvised, cardsBeforeMandatory));
    const double used =
        100.0 * (static_cast<double>(mandatoryInterval) - cardsBeforeMandatory) / mandatoryInterval;
    // Flooring the used share rounds what is left up: with 255 of 1000 cards left, 74.5 is used,
    // floored to 74, and the gauge gets 26.
    const double value = 100.0 - std::floor(used);
    if (value < 0.0 || value > 100.0) {
        return {name, std::nullopt};
    }
    return {name, static_cast<int>(value)};
}

int laminatorGaugeValue(int remaining, int interval)
{
    if (interval <= 0) {
        return 0;
    }
    // The 100.0 moves the product to double, where it cannot overflow int.
    const double percent = remaining * 100.0 / interval;
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

const char* laminatorGaugeName(int value)
{
    return value < kLaminatorMediumBelow ? "remainingCapacityMedium" : "remainingCapacityHigh";
}

} // namespace cleaninglevels
