#pragma once

#include <cstdint>

namespace nuvara::ribbon {

// Panel attribute bits of a ribbon or of one side of a card. Masks of them are
// held in plain ints. Colour panels (Y, M, C) have no bit; 32 and 64 are not
// assigned. MONO, SHORT_PANEL and CLEAR_FILM describe a whole ribbon and never
// appear in the mask of a side.
enum Attribute : std::int32_t
{
    BLACK = 1,            // K panel
    MONO = 2,             // monochrome ribbon: no colour panel at all
    OVERLAY = 4,          // O panel
    SHORT_PANEL = 8,      // short-panel ribbon
    HOLO = 16,            // H panel
    SECOND_OVERLAY = 128, // the second O of "OO"
    CLEAR_FILM = 256,     // clear retransfer film
    INHIBITOR = 512,      // I panel
    UV = 1024,            // fluorescent panel, written F in labels
};

} // namespace nuvara::ribbon
