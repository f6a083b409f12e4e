#pragma once

// The network installation wizard's reading of outside input: the printer's
// "Rip;mode" reply (any bytes as its Latin-1 text). Shared by the harness and
// the corpus replay test; aborts when an invariant breaks.
#include "AddressingReply.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

inline void addressingMode(const uint8_t* data, size_t size)
{
    const QString reply =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool manual = addressingreply::isManual(reply);
    // Fixed only when the second word is "Manual": a first space, then the
    // word, then the end or another space.
    const qsizetype space = reply.indexOf(QLatin1Char(' '));
    const bool expected = space >= 0 && reply.mid(space + 1).section(QLatin1Char(' '), 0, 0) == "Manual";
    if (manual != expected) {
        std::abort();
    }
}

} // namespace nuvmanagerfuzz
