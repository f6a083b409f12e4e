/*
 * Keeps skipped versions in the application settings as comma-joined lists, one per key.
 */
#include "SkippedVersions.h"

#include <nuvcommon/Utils.h>

#include <QStringList>

QString SkippedVersions::printerKey(const QString& printer, const QString& kind)
{
    return "SkippedVersions/" + printer + "/" + kind;
}

bool SkippedVersions::contains(const QString& key, const QString& version)
{
    // Compares whole entries, so "1.2" does not match a stored "1.2.0".
    return Utils::appSettings()->value(key).toString().split(',').contains(version);
}

void SkippedVersions::add(const QString& key, const QString& version)
{
    if (contains(key, version)) {
        return;
    }
    const QString stored = Utils::appSettings()->value(key).toString();
    // Splitting an empty text would give one empty entry, and the list would be saved as ",1.2".
    QStringList list = stored.isEmpty() ? QStringList() : stored.split(',');
    list.append(version);
    Utils::appSettings()->setValue(key, list.join(','));
}

void SkippedVersions::removePrinter(const QString& printer)
{
    // An empty name would take every printer's lists with it.
    if (printer.isEmpty()) {
        return;
    }
    // Removes the group with all its kinds, which works because printerKey() puts the kind below
    // the printer.
    Utils::appSettings()->remove("SkippedVersions/" + printer);
}
