#pragma once

#include <cstddef>
#include <cstdint>

namespace nuvara {

// The records of the Montaro binary requests, byte for byte as the printer
// sends them (offsets from the first data byte after the reply header). Every
// member is a byte or an array of bytes, so the records have no padding and
// can be filled straight from a reply. Bytes without a name are carried but
// not interpreted.

// Status block, long form ('T' for 60 bytes).
struct MtarStatusInfo2
{
    // Bit 0 MRDY, 1 MBSY, 2 MERR, 3 MPRT, 4 IRDY, 5 IBSY.
    std::uint8_t state;
    std::uint8_t reserved1[40];
    // 1 waiting for a card to be inserted, 2 waiting for the card to be taken.
    std::uint8_t cardWait;
    std::uint8_t reserved2[18];
};

// Status block, short form: the first 32 bytes of the long one ('T' for 32).
struct MtarStatusInfo
{
    std::uint8_t state;
    std::uint8_t reserved[31];
};

// Sensor block ('S').
struct MtarSenseInfo
{
    std::uint8_t reserved1[12];
    std::uint8_t senseCode;
    std::uint8_t reserved2[9];
};

// System information ('Y'); texts are characters without a terminator.
struct MtarSystemInfo
{
    std::uint8_t reserved1[34];
    char firmwareVersion1[4];
    char firmwareVersion2[4];
    char serialNumber[8];
    std::uint8_t reserved2[2];
};

// Service settings ('h' get, 'g' set).
struct MtarServiceSettings
{
    std::uint8_t reserved1[5];
    // 0 feeder, 1 manual and command.
    std::uint8_t cardFeed;
    // 1 standard, 2 standard standby, 3 error, 4 error standby.
    std::uint8_t ejectTray;
    std::uint8_t rejectTray;
    // 1 the printer handles its errors, 0 the software does.
    std::uint8_t errorManagement;
    std::uint8_t reserved2;
};

// Ribbon, film and card settings ('p' get, 'o' set).
struct MtarRibbonFilmCardSettings
{
    std::uint8_t reserved1[5];
    // 0 to 10.
    std::uint8_t debowingFront;
    std::uint8_t debowingBack;
    std::uint8_t reserved2[3];
    // The card side, which is also the eject card side.
    std::uint8_t cardSide;
};

// User settings ('n' get, 'm' set) have no record type: 24 bytes, byte 9 the
// power save mode, byte 10 the power save time (signed).
constexpr std::size_t kMtarUserSettingsSize = 24;
constexpr std::size_t kMtarPowerSaveModeIndex = 9;
constexpr std::size_t kMtarPowerSaveTimeIndex = 10;

// The largest record of the protocol; no reply announcing more is taken.
constexpr std::size_t kMtarLargestRecord = 60;

static_assert(sizeof(MtarStatusInfo2) == 60 && offsetof(MtarStatusInfo2, cardWait) == 41);
static_assert(sizeof(MtarStatusInfo) == 32);
static_assert(sizeof(MtarSenseInfo) == 22 && offsetof(MtarSenseInfo, senseCode) == 12);
static_assert(sizeof(MtarSystemInfo) == 52 && offsetof(MtarSystemInfo, firmwareVersion1) == 34 &&
              offsetof(MtarSystemInfo, firmwareVersion2) == 38 &&
              offsetof(MtarSystemInfo, serialNumber) == 42);
static_assert(sizeof(MtarServiceSettings) == 10 && offsetof(MtarServiceSettings, cardFeed) == 5 &&
              offsetof(MtarServiceSettings, ejectTray) == 6 &&
              offsetof(MtarServiceSettings, rejectTray) == 7 &&
              offsetof(MtarServiceSettings, errorManagement) == 8);
static_assert(sizeof(MtarRibbonFilmCardSettings) == 11 &&
              offsetof(MtarRibbonFilmCardSettings, debowingFront) == 5 &&
              offsetof(MtarRibbonFilmCardSettings, debowingBack) == 6 &&
              offsetof(MtarRibbonFilmCardSettings, cardSide) == 10);
static_assert(sizeof(MtarStatusInfo2) <= kMtarLargestRecord && kMtarUserSettingsSize <= kMtarLargestRecord);

} // namespace nuvara
