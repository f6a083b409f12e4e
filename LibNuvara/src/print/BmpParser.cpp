/*
 * Finds the size, depth and pixel bytes of a bitmap in memory without copying them. Input of at
 * least 55 bytes that starts with "BM" is read as a bitmap file; anything else is tried as the raw
 * form, whose length has to match exactly.
 */
#include "print/BmpParser.h"

#include <cstdlib>
#include <limits>

namespace nuvara {

namespace {

std::uint32_t le32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Bytes of `rows` rows of `width` pixels padded to 4 bytes, in 64 bits so
// that no header can wrap it round to a small size.
std::uint64_t paddedSize(std::int64_t width, std::int64_t rows, unsigned bitsPerPixel)
{
    // Rounds the bits of a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3
    // words or 12 bytes.
    const std::uint64_t rowBytes = ((std::uint64_t(std::llabs(width)) * bitsPerPixel + 31) / 32) * 4;
    return rowBytes * std::uint64_t(std::llabs(rows));
}

} // namespace

bool BmpParser::parse(const unsigned char* buffer, unsigned long length)
{
    if (buffer == nullptr)
        return false;
    if (length >= 55 && buffer[0] == 'B' && buffer[1] == 'M') {
        width = static_cast<std::int32_t>(le32(buffer + 18));
        height = static_cast<std::int32_t>(le32(buffer + 22));
        bitsPerPixel = le16(buffer + 28);
        std::uint64_t size = le32(buffer + 34);
        // A bitmap file may leave its image size at 0, and it is then worked out from the
        // geometry.
        if (size == 0)
            size = paddedSize(width, height, bitsPerPixel);
        const std::uint64_t offset = le32(buffer + 10);
        // The offset is compared first, so that length - offset cannot wrap round.
        if (size > std::numeric_limits<std::uint32_t>::max() || offset > length || size > length - offset)
            return false;
        pixelDataSize = static_cast<std::uint32_t>(size);
        pixels = buffer + offset;
        return true;
    }
    // The 12-byte header and at least one byte of pixels.
    if (length < 13)
        return false;
    rawForm = true;
    width = static_cast<std::int32_t>(le32(buffer));
    height = static_cast<std::int32_t>(le32(buffer + 4));
    bitsPerPixel = static_cast<std::uint16_t>(le32(buffer + 8) & 0xFFFF);
    pixels = buffer + nuvaraHeaderSize();
    if (width < 0 || height < 0)
        return false;
    const std::uint64_t size = paddedSize(width, height, bitsPerPixel);
    if (size > std::numeric_limits<std::uint32_t>::max())
        return false;
    pixelDataSize = static_cast<std::uint32_t>(size);
    // No spare bytes are allowed: 3 by 2 pixels at 24 bits need 12 + 24 = 36 bytes.
    return length - nuvaraHeaderSize() == size;
}

} // namespace nuvara
