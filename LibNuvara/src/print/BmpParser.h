#pragma once

#include <cstdint>

namespace nuvara {

// Reads the geometry and pixel data of a bitmap file, or of the library's raw
// bitmap form: a 12-byte little-endian header (width, height, bits per pixel)
// followed by rows padded to 4 bytes. The pixel pointer refers into the parsed
// buffer, which must outlive its use.
class BmpParser
{
public:
    virtual ~BmpParser() = default;

    static constexpr unsigned long nuvaraHeaderSize() { return 12; }

    // False for a null buffer, a bitmap whose pixel data lies outside the
    // buffer, or a raw buffer whose length does not match its header.
    bool parse(const unsigned char* buffer, unsigned long length);

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitsPerPixel = 0;
    const unsigned char* pixels = nullptr;
    std::uint32_t pixelDataSize = 0;
    bool rawForm = false;
};

} // namespace nuvara
