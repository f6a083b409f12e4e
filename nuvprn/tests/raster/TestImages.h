#pragma once

// Small deterministic card designs for the raster tests: a photo-like gradient with black text
// strokes, light and dark areas and a few near-black pixels.

#include <cstdint>
#include <vector>

namespace nuvprn::test {

/// Y, M, C ink of design pixel (x, y) of a w × h face.
inline void designInk(int x, int y, int w, int h, unsigned char& yv, unsigned char& mv, unsigned char& cv)
{
    std::uint32_t hash =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    hash ^= hash >> 13;
    yv = static_cast<unsigned char>((x * 255) / (w > 1 ? w - 1 : 1));
    mv = static_cast<unsigned char>((y * 255) / (h > 1 ? h - 1 : 1));
    cv = static_cast<unsigned char>(((x + y) * 3 + (hash & 31)) & 0xFF);
    const bool stroke = (y % 11 == 3 && x % 17 < 12) || (x % 23 == 5 && y % 13 < 9);
    if (stroke) {
        yv = mv = cv = static_cast<unsigned char>(250 + (hash & 5));
    }
}

/// Fills a supervisor-like raster (anything with put) with the design.
template <class Raster>
void paintDesign(Raster& raster, int w, int h)
{
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            unsigned char yv, mv, cv;
            designInk(x, y, w, h, yv, mv, cv);
            raster.put(x, y, yv, mv, cv);
        }
    }
}

} // namespace nuvprn::test
