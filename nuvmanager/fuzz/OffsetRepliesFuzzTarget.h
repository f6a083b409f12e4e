#pragma once

// The check of the readings of the print offset answers ("Rx", "Ry", "Rnw"
// and "Rnl"), shared by the libFuzzer harness and the unit test that
// replays its corpus. It aborts when an invariant breaks.

#include "OffsetReplies.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace nuvmanagerfuzz {

inline bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A value is read only from an answer that is a sign and digits, blanks
// around it aside, and it comes back from its own text; an answer with any
// other character reads as nothing. "Rnl" reads the part before the first
// blank in the same way.
inline void offsetReplies(const uint8_t* data, size_t size)
{
    // Answers are read as Latin-1, as they come.
    const QString reply =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<int> value = offsetreplies::offsetValue(reply);
    const QString text = reply.trimmed();
    if (value) {
        const qsizetype first =
            text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (text.size() <= first) {
            std::abort();
        }
        for (qsizetype i = first; i < text.size(); ++i) {
            if (!isDigit(text.at(i))) {
                std::abort();
            }
        }
        bool ok = false;
        if (text.toLongLong(&ok, 10) != *value || !ok) {
            std::abort();
        }
        if (offsetreplies::offsetValue(QString::number(*value)) != value) {
            std::abort();
        }
    } else {
        // Nothing read: the text is no sign and digits, or beyond 32 bits.
        const qsizetype first =
            text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
        bool plain = text.size() > first;
        for (qsizetype i = first; plain && i < text.size(); ++i) {
            plain = isDigit(text.at(i));
        }
        bool fits = false;
        (void)text.toInt(&fits, 10);
        if (plain && fits) {
            std::abort();
        }
    }
    // "Rnl": the number is the first word; the rest plays no part.
    const std::optional<int> lines = offsetreplies::printedLinesValue(reply);
    const QString word = reply.section(QLatin1Char(' '), 0, 0);
    if (lines != offsetreplies::offsetValue(word)) {
        std::abort();
    }
    if (lines &&
        offsetreplies::printedLinesValue(QString::number(*lines) + QStringLiteral(" lines")) != lines) {
        std::abort();
    }
}

} // namespace nuvmanagerfuzz
