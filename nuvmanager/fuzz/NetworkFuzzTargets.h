#pragma once

// The network installation wizard's reading of outside input: the printer's
// "Rip;mode" reply and the list of Wi-Fi networks it reports (any bytes as
// their Latin-1 text or, for the networks, their UTF-8 text). Shared by the harness and
// the corpus replay test; aborts when an invariant breaks.
#include "AddressingReply.h"
#include "RequestTools.h"
#include "WifiNetworks.h"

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

// Every stored network has a non-empty SSID that can be sent back, its five
// or more fields start with that SSID, and the SSID begins a row of the
// answer; reading the answer again changes nothing.
inline void wifiNetworks(const uint8_t* data, size_t size)
{
    const QString answer =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    wifinetworks::Table table;
    wifinetworks::read(answer, table);
    const QStringList rows = answer.split(QStringLiteral("\r\n"));
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QStringList& fields = it.value();
        if (it.key().isEmpty() || !isSafeCommandValue(it.key()) ||
            fields.size() < wifinetworks::kFieldCount || fields.first() != it.key() ||
            !rows.contains(fields.join(QLatin1Char(',')))) {
            std::abort();
        }
    }
    wifinetworks::Table again = table;
    wifinetworks::read(answer, again);
    if (again != table) {
        std::abort();
    }
}

} // namespace nuvmanagerfuzz
