/*
 * Gives a job's integer options one numbering, so that the stage storing a value and the stage
 * reading it later agree on the key. The class holds no data itself: the values live in
 * IGDataOptions sets, whose setOption, getOption and removeOption take a Keys value. Beside the
 * keys stand named values for two of the options, which are passed as the value and not as the
 * key.
 */
#pragma once

namespace nuvprn::processor::raw::option {

// The numeric processing options of a job. The numbers are shared by every
// stage of the processor (converters, supervisors, processors, builders);
// a key never set reads 0 in any option set.
class NuvGdiOptions
{
public:
    // The unsigned type matches the key field of GDataOptions::MapNode. Numbers 17 and 58 name no
    // key here. getOption answers 0 both for a stored 0 and for an absent key, so a reader cannot
    // tell the two apart.
    enum Keys : unsigned
    {
        DB_COLOR_LEVELS = 1,
        DPI_X = 2,
        DPI_Y = 3,
        CUSTOM_FORMAT = 4,
        CARD_WIDTH = 5,
        CARD_HEIGHT = 6,
        PRINT_QUALITY = 7,
        SMOOTHING = 8,
        POST_SMOOTHING = 9,
        SMOOTHING_ALGO = 10,
        SMOOTHING_KERNEL = 11,
        SEND_BLANK_PANEL = 12,
        THRESHOLD = 13,
        BLACK_LEVEL = 14,
        DARK_LEVEL = 15,
        COLOR_PROFILE_MODE = 16,
        COLOR_PROFILE_RENDERING = 18,
        FACE_COLOR_MODE = 19,
        INPUT_COLOR_MODE = 20,
        BLACK_MANAGEMENT = 21,
        OVERLAY_MANAGEMENT = 22,
        OVERLAY_SECOND_MANAGEMENT = 23,
        UV_MANAGEMENT = 24,
        DUAL_DEPOSIT = 25,
        UV_PREMIUM = 26,
        SILVER_MANAGEMENT = 27,
        ROTATE_180 = 28,
        HALFTONING = 29,
        COLOR_CONTRAST = 30,
        COLOR_BRIGHTNESS = 31,
        GAMMA = 32,
        GAMMA_FACTOR = 33,
        MONO_CONTRAST = 34,
        OVERLAY_CONTRAST = 35,
        UV_CONTRAST = 36,
        UV_BRIGHTNESS = 37,
        SHORT_PANEL_SHIFT = 38,
        COLOR_PANEL_SHIFT_XS = 39,
        COLOR_PANEL_SHIFT_XE = 40,
        MONO_PANEL_SHIFT_XS = 41,
        MONO_PANEL_SHIFT_XE = 42,
        OVERLAY_PANEL_SHIFT_XS = 43,
        OVERLAY_PANEL_SHIFT_XE = 44,
        OVERLAY_PANEL_SHIFT_YS = 45,
        OVERLAY_PANEL_SHIFT_YE = 46,
        SHORT_PANEL_MANAGEMENT = 47,
        COLOR_PANEL_MANAGEMENT = 48,
        MONO_PANEL_MANAGEMENT = 49,
        OVERLAY_PANEL_MANAGEMENT = 50,
        RW_PRINT_TEMPERATURE = 51,
        RW_ERASE_TEMPERATURE = 52,
        RW_PRINT_SPEED = 53,
        RW_ERASE_SPEED = 54,
        PRINTER_MODEL = 55,
        REGION_PRINTING_MODE = 56,
        DUPLEX = 57,
        PIPE_DETECTION = 59,
        MAG_COERCIVITY = 60,
        MAG_T1_ENCODING = 61,
        MAG_T2_ENCODING = 62,
        MAG_T3_ENCODING = 63,
        INPUT_TRAY = 64,
        OUTPUT_TRAY = 65,
        REJECT_BOX = 66,
        FEEDER_CFG = 67,
        FEEDER_POS = 68,
        RIBBON_CODE = 69,
        TEXT_RECT_ERROR = 70,
        STRICT_PAGE_SETUP = 71,
        SEND_SPOOLER_SESSION = 72,
        DISABLE_AUTO_EJECT = 73,
        SEND_PRINT_STATUS_DISABLE = 74,
        BLACK_SUB = 75,
        BLACK_SUB_R = 76,
        BLACK_SUB_G = 77,
        BLACK_SUB_B = 78,
        SEND_IQLA = 79,
        IQLA_BY = 80,
        IQLA_CY = 81,
        IQLA_BM = 82,
        IQLA_CM = 83,
        IQLA_BC = 84,
        IQLA_CC = 85,
        MONOCHROME_SPEED = 86,
        CARD_PRELOADING = 87,
        PRINTING_MODE = 88,
        RW_CARD = 89,
        DIGITAL_SCRAMBLING = 90,
        CARD_THICKNESS_10MIL = 91,
        COVERING_PIXELS = 92,
        COVERING_BRIGHTNESS = 93,
        COVERING_THICKNESS = 94,
        ORIENTATION_CC90 = 95,

        // Names the raw processor reads the same keys by.
        HORIZONTAL_RESOLUTION = DPI_X,
        // An alias is the same number, not a second entry: a value set under DPI_Y (3) is what
        // getOption(VERTICAL_RESOLUTION) finds. The two names cannot both be case labels of one
        // switch.
        VERTICAL_RESOLUTION = DPI_Y,
        COLOR_PROFILE_KIND = COLOR_PROFILE_MODE,
        PRINT_TECHNOLOGY = PRINTING_MODE,
    };
    // Values of COLOR_PROFILE_MODE.
    static constexpr int CUSTOM_PROFILE = 2;
    // Unrelated to key 35, OVERLAY_CONTRAST: setOption(COLOR_PROFILE_MODE, DRIVER_PROFILE) stores
    // value 35 under key 16.
    static constexpr int DRIVER_PROFILE = 35;
    // Values of PRINTING_MODE.
    static constexpr int D2T2_RIBBON = 29;
    static constexpr int REWRITABLE_2IN1_RIBBON = 30;
};

} // namespace nuvprn::processor::raw::option
