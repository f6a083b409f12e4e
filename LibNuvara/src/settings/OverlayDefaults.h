#pragma once

#include <nuvara/settings/Setting.h>

namespace nuvara {

// The built-in overlay masks, the defaults of IOverlayCustomContentAfnor,
// IOverlayCustomContentIso and IOverlayCustomContentMag: fixed content (empty
// text) holding the standard Base64 text, 110,608 characters without padding,
// of a one-bit 1016 x 648 mask. Decoded: width 1016, height 648 and 1 bit per
// pixel as 32-bit little-endian numbers, then 648 rows of 128 bytes (the first
// pixel in the most significant bit, the 128th byte 0), the pixels of one
// rectangle set and every other pixel clear. Made on the first call
// (thread-safe) and kept until the program ends.

// Columns 107 to 306, rows 388 to 574: the chip at the AFNOR position.
Setting::DefaultValue defaultAfnor1016x648B64();
// Columns 86 to 285, rows 268 to 455: the chip at the ISO position.
Setting::DefaultValue defaultIso1016x648B64();
// Every column, rows 435 to 604: the magnetic stripe.
Setting::DefaultValue defaultMag1016x648B64();

} // namespace nuvara
