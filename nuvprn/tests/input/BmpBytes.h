#pragma once

#include <cstdint>
#include <string>

namespace nuvprn_test {

// The bytes of an uncompressed BMP file: every raster byte `fill`, a grey
// palette for depths up to 8.
inline std::string bmpBytes(int32_t width, int32_t height, uint16_t bits, unsigned char fill = 0x40,
                            uint32_t compression = 0, char signature0 = 'B', char signature1 = 'M')
{
    auto le = [](std::string& out, uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
        }
    };
    const uint32_t stride = (static_cast<uint32_t>(width) * bits + 31) / 32 * 4;
    // A top-down image (negative height) holds as many rows as a bottom-up one.
    const uint32_t raster = stride * static_cast<uint32_t>(height < 0 ? -height : height);
    const uint32_t palette = bits <= 8 ? 4u << bits : 0;
    std::string out;
    out.push_back(signature0);
    out.push_back(signature1);
    le(out, 54 + palette + raster, 4);
    le(out, 0, 4);
    le(out, 54 + palette, 4);
    le(out, 40, 4);
    le(out, static_cast<uint32_t>(width), 4);
    le(out, static_cast<uint32_t>(height), 4);
    le(out, 1, 2);
    le(out, bits, 2);
    le(out, compression, 4);
    le(out, raster, 4);
    le(out, 2835, 4);
    le(out, 2835, 4);
    le(out, 0, 4);
    le(out, 0, 4);
    for (uint32_t i = 0; i < palette / 4; ++i) {
        out.append({static_cast<char>(i), static_cast<char>(i), static_cast<char>(i), 0});
    }
    out.append(raster, static_cast<char>(fill));
    return out;
}

} // namespace nuvprn_test
