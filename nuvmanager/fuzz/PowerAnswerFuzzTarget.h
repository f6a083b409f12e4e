#pragma once

// The mechanical tests' reading of the printer's supply voltage answer (any
// bytes as their Latin-1 text). Shared by the harness and the corpus replay
// test; aborts when an invariant breaks.
#include "VoltageAnswer.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

// The shown text is the answer's first part, without a space or a comma; a
// value in the band is a number read from that text; reading the shown text
// again gives the same reading.
inline void powerAnswer(const uint8_t* data, size_t size)
{
    const QString answer =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const voltageanswer::Reading reading = voltageanswer::read(answer);
    if (reading.text.contains(QLatin1Char(' ')) || reading.text.contains(QLatin1Char(',')) ||
        reading.text.size() > answer.size()) {
        std::abort();
    }
    bool parsed = false;
    const double volts = reading.text.toDouble(&parsed);
    if (reading.inRange &&
        (!parsed || volts != reading.volts || reading.volts < voltageanswer::kLowestVolts ||
         reading.volts > voltageanswer::kHighestVolts)) {
        std::abort();
    }
    const voltageanswer::Reading again = voltageanswer::read(reading.text);
    if (again.text != reading.text || again.inRange != reading.inRange) {
        std::abort();
    }
}

} // namespace nuvmanagerfuzz
