#pragma once

#include <nuvara/c/nuvara_settings.h>

#include <string>

namespace nuvara {

// Names of the connectors (stores), setting keys and value types, as written
// in logs, files, exports and the function interface. Names compare exactly
// (case-sensitive, no trimming). The tables are fixed; every member may be
// called from any thread.
class SettingsUtils
{
public:
    SettingsUtils() = delete;

    // The name of exactly that connector value; null for a mask of several
    // bits or an unlisted number.
    static const char* connectorToString(nuvsettings_connector_e connector);
    // The connector of that name; 0 (UNKNOWN) when none.
    static nuvsettings_connector_e connectorFromString(const std::string& name);
    // The names of every connector that shares a bit with `mask`, in ascending
    // value order, joined with ";"; empty when none (UNKNOWN is never listed).
    static std::string connectorsToString(int mask);
    // The OR of the connectors named by the ";"-separated pieces of `names`;
    // pieces that name none add nothing.
    static int connectorsFromString(const std::string& names);

    // The key's name; null for a number that is no key.
    static const char* keyToString(nuvsettings_key_e key);
    // The key of that name; 0 (Unknown) when none.
    static nuvsettings_key_e keyFromString(const std::string& name);

    // The type's name; null for a number that is no type.
    static const char* typeToString(nuvsettings_type_e type);
    // The type of that name; 0 (UNKNOWN) when none.
    static nuvsettings_type_e typeFromString(const std::string& name);

    // Widens the aliases of *mask in place: DRIVER adds DRV, DRVP, DEV, REG,
    // REG2, CUPS, CONF, SOLO and HTTP; then PRINTER adds PRN. The alias bits
    // stay. A null pointer does nothing.
    static void expandAliases(int* mask);

    // No setting is a document setting: false for every text.
    static bool isDocSettingsEnabled(const std::string& name);
};

} // namespace nuvara
