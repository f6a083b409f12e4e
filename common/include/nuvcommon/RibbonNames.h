#pragma once

#include <nuvara/utils/ribbons/Ribbon.h>

#include <QMap>
#include <QString>

// The names the manager's ribbon handling gives the ribbon types and the
// ribbon configuration types; a type without a row gives "" through
// QMap::value. Read-only after static initialisation; any thread.

// -1 "UNKNOWN", 0 "YMCKO" ... 2000 "CLEAR": the catalogue's ribbon names.
const QMap<nuvara::Ribbon::Type, QString>& ribbonTypeNames();
// -1 "UNKNOWN", 1 "YMCKO_YMCKO" ...: the front panels, "_", the back panels.
const QMap<nuvara::Ribbon::Config::Type, QString>& ribbonConfigNames();
