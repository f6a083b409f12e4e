#include "VoltageAnswer.h"

#include <QChar>

namespace voltageanswer {

Reading read(const QString& answer)
{
    Reading reading;
    // The value comes first, a unit may follow after a space.
    reading.text = answer.section(QLatin1Char(' '), 0, 0);
    reading.text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool parsed = false;
    const double volts = reading.text.toDouble(&parsed);
    reading.volts = parsed ? volts : 0.0;
    reading.inRange = reading.volts >= kLowestVolts && reading.volts <= kHighestVolts;
    return reading;
}

} // namespace voltageanswer
