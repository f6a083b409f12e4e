#pragma once

#include <cstdint>

namespace nuvcore::type {

// Unexpected events of a print job. The service raises and clears them on a
// printer's device state while it runs that printer's jobs; several
// informational printer states are reported only while their event is raised.
// The numbers travel between the service's parts and never change. The
// events missing from the numbering are ones that no device state tests.
enum class UnexpectedEventEnum : std::int32_t
{
    PRINTER_OFFLINE = 1,
    PRINTER_SUPERVISION_UNINITIALIZED = 2,
    BUSY = 6,
    INTERNALERROR = 7,
    INF_LAMINATE_LOW = 11,
    INF_LAMI_CLEANING = 13,
    CFG_EXTENDED_RESOLUTION = 24,
    CFG_MAGNETIC = 26,
    INF_CLEAN_2ND_PASS = 27,
    INF_CLEANING = 29,
    INF_CLEANING_ADVANCED = 30,
    INF_FEEDER_NEAR_EMPTY = 32,
    INF_RIBBON_LOW = 34,
    INF_UNKNOWN_RIBBON1 = 36,
    INF_UNKNOWN_RIBBON2 = 37,
    DEF_POWER_SUPPLY = 48,
    INF_CLEAR_UNKNOWN = 83,
    INF_CLEAR_LOW = 84,
};

} // namespace nuvcore::type
