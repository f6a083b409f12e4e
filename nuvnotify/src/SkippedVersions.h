#pragma once

#include <QString>

// The versions the operator chose to ignore, in the shared preferences
// ("SkippedVersions/" + printer + "/" + kind, and
// "SkippedVersions/softwareSuite"), each a list joined with ",". Read and
// written through Utils::appSettings; main thread.
class SkippedVersions
{
public:
    static QString suiteKey() { return QStringLiteral("SkippedVersions/softwareSuite"); }
    static QString printerKey(const QString& printer, const QString& kind);

    // True when the list of `key` holds `version` exactly (case-sensitive).
    static bool contains(const QString& key, const QString& version);
    // Appends `version` to the list of `key` unless it is there already.
    static void add(const QString& key, const QString& version);
    // Removes every skip list of a printer, for its explicit removal; a
    // printer that only drops out of the service's list keeps them.
    static void removePrinter(const QString& printer);
};
