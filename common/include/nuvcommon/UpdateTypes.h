#pragma once

#include <QString>

// The kind of one update. 1 to 6 are the types of result lines and of
// nuvupdate's arguments.
enum UpdateType : int
{
    UPDATE_KVD = 0,
    UPDATE_PRINTER = 1,
    UPDATE_LCD = 2,
    UPDATE_LCD_RESOURCES = 3,
    UPDATE_LAMINATOR_1 = 4,
    UPDATE_LAMINATOR_2 = 5,
    UPDATE_SCANNER = 6,
    UPDATE_INTERMEDIATE_PRINTER = 7,
    UPDATE_NONE = 8,
};

// The state of one firmware installation while the printer is awaited.
enum PrinterState : int
{
    WAIT_OFFLINE = 0,
    WAIT_ONLINE = 1,
    WAIT_UPDATING = 2,
    DONE = 3,
};

// The module name the update dialogs show; "" for the suite package and UPDATE_NONE.
QString updateModuleName(UpdateType type);
