#pragma once

#include <cstdint>

namespace nuvara {

// The value sets of the list-type settings. A list value travels as the exact
// upper-case name of its enumerator (AllSettings::toString / fromString); the
// numbers are fixed and compared as signed 32-bit integers. The duplex types of
// GDuplexType are the ribbon catalogue's Ribbon::Duplex.

enum class BlackManagement : std::int32_t
{
    NOBLACKPOINT = 0,
    ALLBLACKPOINT = 1,
    TEXTINBLACK = 2,
    BMPBLACK = 3,
};

enum class ColorProfileMode : std::int32_t
{
    NOPROFILE = 0,
    DRIVERPROFILE = 1,
    CUSTOM = 2,
};

enum class ColorProfileModeLegacy : std::int32_t
{
    NOPROFILE = 0,
    DRIVERPROFILE = 1,
    CUSTOM = 2,
    DEPRECATED = 3,
};

enum class ColorProfileName : std::int32_t
{
    ADOBEPROFILE = 0,
    STDPROFILE = 1,
};

enum class Halftoning : std::int32_t
{
    THRESHOLD = 0,
    FLOYD = 1,
    DITHERING = 2,
    CLUSTERED_DITHERING = 3,
};

enum class MagEncoding : std::int32_t
{
    ISO1 = 0,
    ISO2 = 1,
    ISO3 = 2,
    SIPASS = 3,
    C2 = 4,
    JIS2 = 5,
    C4 = 6,
    NONE = 7,
};

enum class OnOff : std::int32_t
{
    ON = 0,
    OFF = 1,
};

enum class OverlayManagement : std::int32_t
{
    NOVARNISH = 0,
    FULLVARNISH = 1,
    BMPVARNISH = 2,
};

enum class RegionOrientation : std::int32_t
{
    LANDSCAPE = 0,
    PORTRAIT = 1,
};

enum class RegionPrintingMode : std::int32_t
{
    RESIN = 0,
    BLACK_COMPOSITE = 1,
};

enum class RwManagement : std::int32_t
{
    WRITEONLY = 0,
    FULLREWRITE = 1,
    BMPREWRITE = 2,
};

enum class Smoothing : std::int32_t
{
    STDSMOOTH = 0,
    ADVSMOOTH = 1,
    NOSMOOTH = 2,
};

enum class UvManagement : std::int32_t
{
    NOUV = 0,
    BMPUV = 1,
};

enum class Duplex : std::int32_t
{
    NONE = 0,
    HORIZONTAL = 1,
};

enum class GFeederCfg : std::int32_t
{
    PRINTER = 0,
    AUTO = 1,
    FEEDERA = 2,
    FEEDERB = 3,
    FEEDERC = 4,
    FEEDERD = 5,
    ALTERNATE = 6,
    FEEDER1 = 7,
    FEEDER2 = 8,
    FEEDER3 = 9,
    FEEDER4 = 10,
    NONE = 11,
};

enum class GFeederPos : std::int32_t
{
    PRINTER = 0,
    FEEDERA = 1,
    FEEDERB = 2,
    FEEDERC = 3,
    FEEDERD = 4,
    MIDDLE = 5,
    OFF = 6,
};

enum class GInputTray : std::int32_t
{
    PRINTER = 0,
    FEEDER = 1,
    AUTO = 2,
    MANUAL = 3,
    HOPPER = 4,
    BEZEL = 5,
};

enum class GMagCoercivity : std::int32_t
{
    OFF = 0,
    LOCO = 1,
    HICO = 2,
};

enum class GOutputTray : std::int32_t
{
    PRINTER = 0,
    HOPPER = 1,
    REAR = 2,
    MANUAL = 3,
    REJECT = 4,
    BEZEL = 5,
};

enum class GPipeDetection : std::int32_t
{
    OFF = 0,
    DEFAULT = 1,
    CUSTOM = 2,
};

enum class GRejectBox : std::int32_t
{
    PRINTER = 0,
    DEFAULTREJECT = 1,
    HOPPER = 2,
    MANUAL = 3,
    REJECT = 4,
    BEZEL = 5,
};

enum class GRwCard : std::int32_t
{
    MBLACK = 0,
    MBLUE = 1,
    CUSTOM_FRONT = 2,
    CUSTOM_DUPLEX = 3,
};

enum class GPrintingMode : std::int32_t
{
    D2T2 = 0,
    RW_2IN1 = 1,
};

enum class GShortPanelManagement : std::int32_t
{
    AUTO = 0,
    CUSTOM = 1,
    OFF = 2,
};

enum class IGMonoReaderType : std::int32_t
{
    REG = 0,
    FILE = 1,
};

enum class Orientation : std::int32_t
{
    LANDSCAPE_CC90 = 0,
    PORTRAIT = 1,
};

enum class Resolution : std::int32_t
{
    DPI300260 = 0,
    DPI300 = 1,
    DPI600300 = 2,
    DPI600 = 3,
    DPI1200300 = 4,
};

enum class GColorProfileRendering : std::int32_t
{
    PERCEPTUAL = 0,
    SATURATION = 1,
};

enum class PLScanImageDepth : std::int32_t
{
    BPP8 = 0,
    BPP16 = 1,
    BPP24 = 2,
    BPP32 = 3,
};

enum class PLScanImageResolution : std::int32_t
{
    DPI300 = 0,
    DPI600 = 1,
};

enum class PLScanImageFileFormat : std::int32_t
{
    JPG = 0,
    BMP = 1,
    PNG = 2,
};

enum class PLScanCardSides : std::int32_t
{
    FRONT_BACK = 0,
    FRONT_ONLY = 1,
    BACK_ONLY = 2,
};

enum class PaperSize : std::int32_t
{
    CR80 = 0,
    ISOCR80 = 1,
    CR120X50 = 2,
    CR150X50 = 3,
    MONTAROCR80 = 4,
};

enum class FSilverManagement : std::int32_t
{
    NOSILVER = 0,
};

enum class BSilverManagement : std::int32_t
{
    NOSILVER = 0,
};

enum class GRibbonType : std::int32_t
{
    RC_YMCKI = 0,
    RC_YMCKKI = 1,
    RC_YMCFK = 2,
    RC_YMCK = 3,
    RC_YMCKK = 4,
    RC_YMCKO = 5,
    RC_YMCKOS = 6,
    RC_YMCKOS13 = 7,
    RC_YMCKOK = 8,
    RC_YMCKOKS13 = 9,
    RC_YMCKOKOS = 10,
    RC_YMCKOO = 11,
    RM_KO = 12,
    RM_KBLACK = 13,
    RM_KWHITE = 14,
    RM_KRED = 15,
    RM_KGREEN = 16,
    RM_KBLUE = 17,
    RM_KSCRATCH = 18,
    RM_KMETALSILVER = 19,
    RM_KMETALGOLD = 20,
    RM_KSIGNATURE = 21,
    RM_KWAX = 22,
    RM_KPREMIUM = 23,
    RM_KRMS = 24,
    RM_HOLO = 25,
    RM_SOKO = 26,
    RM_SO = 27,
    RC_YMCK_A = 28,
    RC_YMCKK_A = 29,
    RC_YMCKI_A = 30,
    RC_YMCKH_A = 31,
    RC_YMCFK_A = 32,
    RC_YMCKSI_A = 33,
    RM_KBLACK_R = 34,
};

} // namespace nuvara
