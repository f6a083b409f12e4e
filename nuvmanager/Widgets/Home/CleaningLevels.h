#pragma once

#include <optional>

// How the cleaning counters of a printer and of a lamination module are
// graded and turned into gauge values. Plain functions, any thread.
namespace cleaninglevels {

enum class Level
{
    Low,
    Medium,
    High,
};

// Cards left before the mandatory cleaning: the mandatory interval minus the
// advised one plus the cards left before the advised cleaning.
int cardsBeforeMandatory(int mandatoryInterval, int advisedInterval, int cardsBeforeAdvised);

// Low when no card is left before the mandatory cleaning or the advised one
// is overdue, High with more than 199 cards before the advised cleaning,
// Medium otherwise.
Level grade(int cardsBeforeAdvised, int cardsBeforeMandatory);

// The printer gauge: its style name (after the grade) and its value,
// 100 - floor(100 * (mandatory - left) / mandatory); a value outside 0 to 100
// is none (the gauge keeps its value). A mandatory interval of 0 or less
// gives the value 0 and the name of Low instead of a division.
struct PrinterGauge
{
    const char* name;
    std::optional<int> value;
};
PrinterGauge printerGauge(int mandatoryInterval, int cardsBeforeAdvised, int cardsBeforeMandatory);

// The laminator bar: remaining * 100 / interval, truncated; an interval of
// 0 or less gives 0 instead of a division. Kept within 0 to 100.
int laminatorGaugeValue(int remaining, int interval);

// The style name of the laminator bar: Medium below 10 %, High otherwise.
const char* laminatorGaugeName(int value);

} // namespace cleaninglevels
