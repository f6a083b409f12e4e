/*
 * Splits a network listing into rows and fields and merges the usable ones into the caller's
 * table.
 */
#include "WifiNetworks.h"

#include "RequestTools.h"

namespace wifinetworks {

void read(const QString& answer, Table& table)
{
    const QStringList rows = answer.split(QStringLiteral("\r\n"));
    for (const QString& row : rows) {
        QStringList fields = row.split(QLatin1Char(','));
        if (fields.size() < kFieldCount || fields.first().isEmpty() || !isSafeCommandValue(fields.first())) {
            continue;
        }
        // Copied out first, because the next line moves the list holding it.
        const QString ssid = fields.first();
        table.insert(ssid, std::move(fields));
    }
}

} // namespace wifinetworks
