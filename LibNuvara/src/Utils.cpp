#include "Utils.h"

#include "utils/ReturnCodes.h"

#include <Poco/Ascii.h>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace nuvara {

namespace {

struct MajorRow
{
    MajorState value;
    const char* name;
};

struct MinorRow
{
    MinorState value;
    const char* name;
    MajorState major;
};

// Constant-initialised, so they are complete before any static constructor
// of the process runs and never need a lock.
constexpr MajorRow kMajorStates[] = {
    {MajorState::OFF, "OFF"},
    {MajorState::READY, "READY"},
    {MajorState::WARNING, "WARNING"},
    {MajorState::ERROR, "ERROR"},
};

// The printed name of a state is its identifier. Mind that the major state
// does not follow the name prefixes everywhere (INF_SLEEP_MODE_FULL is OFF,
// ERR_BAD_CLEAR and ERR_BAD_RIBBON are warnings).
// clang-format off
#define MINOR(name, major) {MinorState::name, #name, MajorState::major}
// clang-format on
constexpr MinorRow kMinorStates[] = {
    MINOR(PRINTER_UNKNOWN, OFF),
    MINOR(PRINTER_OFFLINE, OFF),
    MINOR(PRINTER_SUPERVISION_UNINITIALIZED, OFF),
    MINOR(PRINTER_SUPERVISION_INITIALIZING, OFF),
    MINOR(PRINTER_STATUS_DISABLED, OFF),
    MINOR(PRINTER_NOT_SUPERVISED, OFF),
    MINOR(PRINTER_READY, READY),
    MINOR(BUSY, WARNING),
    MINOR(INTERNALERROR, ERROR),
    MINOR(INF_LAMI_CLEANING_RUNNING, READY),
    MINOR(INF_LAMI_TEMP_NOT_READY, READY),
    MINOR(INF_LAMI_UPDATING_FIRMWARE, READY),
    MINOR(INF_LAMINATE_LOW, READY),
    MINOR(INF_LAMINATE_UNKNOWN, WARNING),
    MINOR(INF_LAMINATING_RUNNING, READY),
    MINOR(DEF_LAMI_COVER_OPEN, WARNING),
    MINOR(DEF_LAMI_HOPPER_FULL, WARNING),
    MINOR(DEF_LAMINATE_END, WARNING),
    MINOR(DEF_LAMINATE_UNSUPPORTED, WARNING),
    MINOR(DEF_NO_LAMINATE, WARNING),
    MINOR(ERR_LAMI_COVER_OPEN, ERROR),
    MINOR(ERR_LAMI_MECHANICAL, ERROR),
    MINOR(ERR_LAMI_TEMPERATURE, ERROR),
    MINOR(ERR_LAMINATE, ERROR),
    MINOR(ERR_LAMINATE_END, ERROR),
    MINOR(CFG_EXTENDED_RESOLUTION, WARNING),
    MINOR(CFG_FLIP, WARNING),
    MINOR(CFG_MAGNETIC, WARNING),
    MINOR(INF_CLEAN_2ND_PASS, READY),
    MINOR(INF_CLEAN_LAST_OUTWARRANTY, WARNING),
    MINOR(INF_CLEANING, READY),
    MINOR(INF_CLEANING_ADVANCED, WARNING),
    MINOR(INF_CLEANING_REQUIRED, WARNING),
    MINOR(INF_CLEANING_RUNNING, READY),
    MINOR(INF_CLEAR_LOW, WARNING),
    MINOR(INF_CLEAR_UNKNOWN, WARNING),
    MINOR(INF_ENCODING_RUNNING, READY),
    MINOR(INF_FEEDER_NEAR_EMPTY, WARNING),
    MINOR(INF_PRINTING_RUNNING, READY),
    MINOR(INF_RETRANSFER_RUNNING, READY),
    MINOR(INF_HEATING, READY),
    MINOR(INF_RIBBON_LOW, WARNING),
    MINOR(INF_SLEEP_MODE, READY),
    MINOR(INF_SLEEP_MODE_FULL, OFF),
    MINOR(INF_UNKNOWN_RIBBON1, WARNING),
    MINOR(INF_UNKNOWN_RIBBON2, WARNING),
    MINOR(INF_UPDATING_FIRMWARE, READY),
    MINOR(INF_WRONG_ZONE_ALERT, WARNING),
    MINOR(INF_WRONG_ZONE_CLEAR, WARNING),
    MINOR(INF_WRONG_ZONE_CLEAR_ALERT, WARNING),
    MINOR(INF_WRONG_ZONE_CLEAR_EXPIRED, ERROR),
    MINOR(INF_WRONG_ZONE_RIBBON, WARNING),
    MINOR(INF_WRONG_ZONE_EXPIRED, ERROR),
    MINOR(DEF_CARD_ON_EJECT, WARNING),
    MINOR(DEF_CLEAR_ENDED, WARNING),
    MINOR(DEF_CLEAR_UNSUPPORTED, WARNING),
    MINOR(DEF_COOLING, WARNING),
    MINOR(DEF_COVER_OPEN, WARNING),
    MINOR(DEF_FEEDER_EMPTY, WARNING),
    MINOR(DEF_HOPPER_FULL, WARNING),
    MINOR(DEF_NO_CLEAR, WARNING),
    MINOR(DEF_NO_RIBBON, WARNING),
    MINOR(DEF_POWER_SUPPLY, WARNING),
    MINOR(DEF_PRINTER_LOCKED, WARNING),
    MINOR(DEF_RECEPTACLE_OPEN, WARNING),
    MINOR(DEF_REJECT_BOX_COVER_OPEN, WARNING),
    MINOR(DEF_REJECT_BOX_FULL, WARNING),
    MINOR(DEF_REMOVE_RIBBON, WARNING),
    MINOR(DEF_RIBBON_ENDED, WARNING),
    MINOR(DEF_UNSUPPORTED_RIBBON, WARNING),
    MINOR(DEF_WAIT_CARD, WARNING),
    MINOR(ERR_BAD_CLEAR, WARNING),
    MINOR(ERR_BAD_RIBBON, WARNING),
    MINOR(ERR_BLANK_TRACK, ERROR),
    MINOR(ERR_CARD_ON_EJECT, ERROR),
    MINOR(ERR_CLEAR_ENDED, ERROR),
    MINOR(ERR_CLEAR_ERROR, ERROR),
    MINOR(ERR_COVER_OPEN, ERROR),
    MINOR(ERR_FEATURE, ERROR),
    MINOR(ERR_FEEDER_EMPTY, ERROR),
    MINOR(ERR_FEEDER_ERROR, ERROR),
    MINOR(ERR_HEAD_TEMP, ERROR),
    MINOR(ERR_HOPPER_FULL, ERROR),
    MINOR(ERR_MAGNETIC_DATA, ERROR),
    MINOR(ERR_MECHANICAL, ERROR),
    MINOR(ERR_NO_CARD_INSERTED, ERROR),
    MINOR(ERR_NO_OPTION, ERROR),
    MINOR(ERR_READ_MAGNETIC, ERROR),
    MINOR(ERR_REJECT_BOX_FULL, ERROR),
    MINOR(ERR_REJECT_BOX_COVER_OPEN, ERROR),
    MINOR(ERR_RET_TEMPERATURE, ERROR),
    MINOR(ERR_RIBBON_ENDED, ERROR),
    MINOR(ERR_RIBBON_ERROR, ERROR),
    MINOR(ERR_WRITE_MAGNETIC, ERROR),
    MINOR(MONTARO_DEF_FEEDER_EMPTY, WARNING),
    MINOR(MONTARO_ERR_FEEDER_EMPTY, ERROR),
    MINOR(MONTARO_DEF_COVER_OPEN, WARNING),
    MINOR(MONTARO_ERR_COVER_OPEN, ERROR),
    MINOR(MONTARO_DEF_TEMP_TOOLOW, WARNING),
    MINOR(MONTARO_DEF_RIBBON_ENDED, WARNING),
    MINOR(MONTARO_ERR_RIBBON_ENDED, ERROR),
    MINOR(MONTARO_DEF_RIBBON_ERROR, WARNING),
    MINOR(MONTARO_ERR_RIBBON_ERROR, ERROR),
    MINOR(MONTARO_DEF_FILM_ENDED, WARNING),
    MINOR(MONTARO_ERR_FILM_ENDED, ERROR),
    MINOR(MONTARO_DEF_FILM_ERROR, WARNING),
    MINOR(MONTARO_ERR_FILM_ERROR, ERROR),
    MINOR(MONTARO_DEF_RIBBON_FILM_ENDED, WARNING),
    MINOR(MONTARO_ERR_RIBBON_FILM_ENDED, ERROR),
    MINOR(MONTARO_ERR_CARD_JAM, ERROR),
    MINOR(MONTARO_ERR_SERVICE_CALL, ERROR),
    MINOR(MONTARO_ERR_READ_MAGNETIC, ERROR),
    MINOR(MONTARO_ERR_WRITE_MAGNETIC, ERROR),
    MINOR(MONTARO_ERR_IC_ERROR, ERROR),
    MINOR(MONTARO_INF_UNKNOWN_RIBBON, WARNING),
    MINOR(MONTARO_ERR_MANUAL_REQUIRED, ERROR),
    MINOR(MONTARO_OPT_MAGNETIC, WARNING),
    MINOR(MONTARO_OPT_MAGNETIC_JIS2, WARNING),
    MINOR(DEF_FEEDER_OPEN, WARNING),
    MINOR(ERR_FEEDER_OPEN, ERROR),
    MINOR(INF_LAMI_CLEANING, READY),
};
#undef MINOR

static_assert(std::size(kMinorStates) == 121);

bool isSeparator(char c)
{
    return c == '_' || c == ' ';
}

// Names that the service writes or a user types may use spaces for the
// underscores and any letter case.
bool nameMatches(const char* text, const char* name)
{
    for (;; ++text, ++name) {
        if (*text == '\0' || *name == '\0')
            return *text == *name;
        if (isSeparator(*text)) {
            if (!isSeparator(*name))
                return false;
        } else if (Poco::Ascii::toLower(*text) != Poco::Ascii::toLower(*name)) {
            return false;
        }
    }
}

const MinorRow* findMinor(MinorState state)
{
    for (const MinorRow& row : kMinorStates) {
        if (row.value == state)
            return &row;
    }
    return nullptr;
}

} // namespace

std::string Utils::rcCodeToString(int code)
{
    if (const char* name = ReturnCodes::name(code)) {
        return name;
    }
    return "NUVARA_RC_EUDEFINED(" + std::to_string(code) + ")";
}

const char* Utils::majorToString(MajorState state)
{
    for (const MajorRow& row : kMajorStates) {
        if (row.value == state)
            return row.name;
    }
    return nullptr;
}

const char* Utils::minorToString(MinorState state)
{
    const MinorRow* row = findMinor(state);
    return row ? row->name : nullptr;
}

MajorState Utils::majorFromString(const char* name)
{
    if (name) {
        for (const MajorRow& row : kMajorStates) {
            if (nameMatches(name, row.name))
                return row.value;
        }
    }
    return MajorState::OFF;
}

MinorState Utils::minorFromString(const char* name)
{
    if (name) {
        for (const MinorRow& row : kMinorStates) {
            if (nameMatches(name, row.name))
                return row.value;
        }
    }
    return MinorState::PRINTER_UNKNOWN;
}

MajorState Utils::majorFromMinor(MinorState state)
{
    const MinorRow* row = findMinor(state);
    return row ? row->major : MajorState::OFF;
}

} // namespace nuvara
