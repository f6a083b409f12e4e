#pragma once

// The check of the printer replies that the maintenance, test and support
// requests read as numbers (the supervision mode, print offsets, line
// counts, the first print date), shared by the libFuzzer harness and the
// unit test that replays its corpus. It aborts when an invariant breaks.

#include "RequestTools.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace nuvmanagerfuzz {

// Only a plain decimal number, with blanks around it and a sign, gives
// something else than 0 (no other base, no group separators); the 32-bit
// and 64-bit readings agree, and a value read comes back from its own text.
inline void replyNumbers(const uint8_t* data, size_t size)
{
    // Replies are read as Latin-1, as they come.
    const QString reply =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qint64 wide = decimalReply64(reply);
    const int narrow = decimalReply(reply);
    const bool fits = wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
    if ((narrow != 0 && narrow != wide) || (fits && narrow != wide)) {
        std::abort();
    }
    if (wide == 0) {
        return;
    }
    const QString number = reply.trimmed();
    const qsizetype first =
        number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (number.size() <= first) {
        std::abort();
    }
    for (qsizetype i = first; i < number.size(); ++i) {
        if (number.at(i) < QLatin1Char('0') || number.at(i) > QLatin1Char('9')) {
            std::abort();
        }
    }
    if (decimalReply64(QString::number(wide)) != wide) {
        std::abort();
    }
}

} // namespace nuvmanagerfuzz
