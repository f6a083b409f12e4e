/*
 * Gives the entry's start-up call an empty body to link against.
 */
#include <nuvmanager/AutoDump.h>

void enableAutoDump() {}
