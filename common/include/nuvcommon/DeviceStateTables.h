#pragma once

#include <QMap>
#include <QString>

namespace nuvcore::type {

// A printer's major state as the desktop programs number it.
enum DeviceMajorStateEnum : int
{
    OFF = 0,
    READY = 1,
    WARNING = 2,
    ERROR = 3,
};

// A printer's minor state or unexpected event, numbered as in minorStateNames
// (the numbers are fixed and not all consecutive).
enum DeviceMinorStateEnum : int
{
    PRINTER_UNKNOWN = 0,
    PRINTER_OFFLINE = 1,
    PRINTER_NOT_SUPERVISED = 5,
    PRINTER_READY = 6,
    INF_HEATING = 41,
    DEF_COVER_OPEN = 58,
    DEF_FEEDER_EMPTY = 59,
    DEF_RIBBON_ENDED = 69,
};

} // namespace nuvcore::type

// The state names in which the service reports a printer's states and
// events. Read-only after static initialisation; any thread.
// "OFF" 0 to "ERROR" 3.
const QMap<QString, int>& majorStateNames();
// The 121 minor-state and event names to their numbers.
const QMap<QString, int>& minorStateNames();

// The number of a major-state name; 0 when the name is not in the table.
nuvcore::type::DeviceMajorStateEnum majorStateOf(const QString& name);
// The number of a minor-state name; 0 (PRINTER_UNKNOWN) when the name is not in the table.
nuvcore::type::DeviceMinorStateEnum minorStateOf(const QString& name);
// The first name, in key order, of a minor-state number; "" when no name has that number.
QString minorStateName(int state);
