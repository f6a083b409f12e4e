#pragma once

// The printer's answer to the supply voltage read ("Rse;v", "Rse;vph"): its
// first space-separated part with "." for the decimal sign, and whether that
// value lies in the band the power supply must keep. Plain function, any
// thread; any text is accepted.
#include <QString>

namespace voltageanswer {

// 22.8 and 25.2 volts are in the band.
constexpr double kLowestVolts = 22.8;
constexpr double kHighestVolts = 25.2;

struct Reading
{
    // What the value field shows.
    QString text;
    // The value; 0 when the text is no number.
    double volts = 0.0;
    bool inRange = false;
};

Reading read(const QString& answer);

} // namespace voltageanswer
