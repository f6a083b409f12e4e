/*
 * Gives names to the numeric option keys, so that a raster stage can ask its options for a value
 * without writing the bare number. Each constant is a compile-time cast to NuvGdiOptions::Keys and
 * holds only the key, not the option's value. A stage passes the key to getOption and interprets
 * the answer itself: StandardSmoothingProcessor, for example, reads two of these keys once in its
 * constructor and takes a kernel value of 0 as a request for its default.
 */
#pragma once

#include <nuvprn/option/NuvGdiOptions.h>

namespace nuvprn::processor::raw::option::keys {

// The option keys read by the raster stages (set by the option converter from the job's driver
// features; 0 when unset).
inline constexpr NuvGdiOptions::Keys COLOR_CODING_INPUT = static_cast<NuvGdiOptions::Keys>(1);
// The numbering has gaps, here from 1 to 7, so a key's number cannot be worked out by counting on
// from its neighbour.
inline constexpr NuvGdiOptions::Keys COLOR_CODING_OUTPUT = static_cast<NuvGdiOptions::Keys>(7);
inline constexpr NuvGdiOptions::Keys OUTPUT_SMOOTHING = static_cast<NuvGdiOptions::Keys>(8);
inline constexpr NuvGdiOptions::Keys INPUT_SMOOTHING = static_cast<NuvGdiOptions::Keys>(9);
// StandardSmoothingProcessor gives the values 9, 10 and 11 windows of 5, 7 and 9 bytes a side; any
// other value, 0 included, gets the window of 5.
inline constexpr NuvGdiOptions::Keys SMOOTHING_ALGORITHM = static_cast<NuvGdiOptions::Keys>(10);
// A non-zero value replaces the centre weight that goes with the algorithm. With algorithm 9, a
// value of 60 makes the divisor 60 - 24 = 36 instead of 49 - 24 = 25.
inline constexpr NuvGdiOptions::Keys SMOOTHING_KERNEL_VALUE = static_cast<NuvGdiOptions::Keys>(11);
inline constexpr NuvGdiOptions::Keys THRESHOLD = static_cast<NuvGdiOptions::Keys>(13);
inline constexpr NuvGdiOptions::Keys BLACK_LEVEL = static_cast<NuvGdiOptions::Keys>(14);
inline constexpr NuvGdiOptions::Keys DARK_LEVEL = static_cast<NuvGdiOptions::Keys>(15);
inline constexpr NuvGdiOptions::Keys BLACK_MANAGEMENT = static_cast<NuvGdiOptions::Keys>(21);
inline constexpr NuvGdiOptions::Keys HALFTONING = static_cast<NuvGdiOptions::Keys>(29);
inline constexpr NuvGdiOptions::Keys CONTRAST = static_cast<NuvGdiOptions::Keys>(30);
inline constexpr NuvGdiOptions::Keys BRIGHTNESS = static_cast<NuvGdiOptions::Keys>(31);
inline constexpr NuvGdiOptions::Keys GAMMA = static_cast<NuvGdiOptions::Keys>(32);
inline constexpr NuvGdiOptions::Keys GAMMA_FACTOR = static_cast<NuvGdiOptions::Keys>(33);
inline constexpr NuvGdiOptions::Keys SHORT_PANEL_SHIFT = static_cast<NuvGdiOptions::Keys>(38);
inline constexpr NuvGdiOptions::Keys COLOR_PANEL_SHIFT_XS = static_cast<NuvGdiOptions::Keys>(39);
inline constexpr NuvGdiOptions::Keys COLOR_PANEL_SHIFT_XE = static_cast<NuvGdiOptions::Keys>(40);
inline constexpr NuvGdiOptions::Keys MONO_PANEL_SHIFT_XS = static_cast<NuvGdiOptions::Keys>(41);
inline constexpr NuvGdiOptions::Keys MONO_PANEL_SHIFT_XE = static_cast<NuvGdiOptions::Keys>(42);
// The overlay group has a YS and YE pair besides XS and XE; the colour and mono groups have the X
// pair only.
inline constexpr NuvGdiOptions::Keys OVERLAY_PANEL_SHIFT_XS = static_cast<NuvGdiOptions::Keys>(43);
inline constexpr NuvGdiOptions::Keys OVERLAY_PANEL_SHIFT_XE = static_cast<NuvGdiOptions::Keys>(44);
inline constexpr NuvGdiOptions::Keys OVERLAY_PANEL_SHIFT_YS = static_cast<NuvGdiOptions::Keys>(45);
inline constexpr NuvGdiOptions::Keys OVERLAY_PANEL_SHIFT_YE = static_cast<NuvGdiOptions::Keys>(46);
inline constexpr NuvGdiOptions::Keys SHORT_PANEL_MANAGEMENT = static_cast<NuvGdiOptions::Keys>(47);
inline constexpr NuvGdiOptions::Keys COLOR_PANEL_MANAGEMENT = static_cast<NuvGdiOptions::Keys>(48);
inline constexpr NuvGdiOptions::Keys MONO_PANEL_MANAGEMENT = static_cast<NuvGdiOptions::Keys>(49);
inline constexpr NuvGdiOptions::Keys OVERLAY_PANEL_MANAGEMENT = static_cast<NuvGdiOptions::Keys>(50);
inline constexpr NuvGdiOptions::Keys REGION_PRINTING_MODE = static_cast<NuvGdiOptions::Keys>(56);
inline constexpr NuvGdiOptions::Keys BLACK_SUBSTITUTION = static_cast<NuvGdiOptions::Keys>(75);
// The three component keys run Y, M, C, that is 76, 77, 78.
inline constexpr NuvGdiOptions::Keys BLACK_SUBSTITUTION_Y = static_cast<NuvGdiOptions::Keys>(76);
inline constexpr NuvGdiOptions::Keys BLACK_SUBSTITUTION_M = static_cast<NuvGdiOptions::Keys>(77);
inline constexpr NuvGdiOptions::Keys BLACK_SUBSTITUTION_C = static_cast<NuvGdiOptions::Keys>(78);
inline constexpr NuvGdiOptions::Keys COVERING = static_cast<NuvGdiOptions::Keys>(92);
inline constexpr NuvGdiOptions::Keys COVERING_BRIGHTNESS = static_cast<NuvGdiOptions::Keys>(93);
inline constexpr NuvGdiOptions::Keys COVERING_THICKNESS = static_cast<NuvGdiOptions::Keys>(94);

} // namespace nuvprn::processor::raw::option::keys
