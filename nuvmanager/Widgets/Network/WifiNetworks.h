#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace wifinetworks {

// The fields of one reported network: SSID, mode ("ADHOC" or "AP"), an
// unused field, security ("WPA", "WPA2", "NONE", ...) and channel.
inline constexpr int kFieldCount = 5;

// Networks by SSID, in plain code-unit order of the names.
using Table = QMap<QString, QStringList>;

// Adds the rows of the printer's answer to "Cwifi;RP20" (rows separated by
// CR LF, fields by commas, empty fields kept) to `table`; a row replaces the
// one stored under the same SSID. A row is skipped when it has fewer than
// five fields, an empty SSID, or an SSID that could not be written back into
// a printer command (";", CR, LF, ESC or NUL): such a network is never
// offered. Rows are never removed.
void read(const QString& answer, Table& table);

} // namespace wifinetworks
