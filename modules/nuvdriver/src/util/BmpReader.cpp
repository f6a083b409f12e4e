/*
 * Loads a BMP from disk into a raster buffer that the object owns. load runs loadHeader,
 * validateFormat and loadRaster in that order: the first fills the fields and moves the file to
 * the pixels, the second refuses unsupported formats and sizes, and the third reads from the
 * position the first one left. rasterLength may serve as an allocation size only after
 * validateFormat has accepted the header.
 */
#include "util/BmpReader.h"

#include "alloc/Allocator.h"
#include "util/LittleEndian.h"

#include <cstring>

namespace driver::util::bmp {

BmpReader::~BmpReader()
{
    if (raster != nullptr) {
        alloc::Allocator::dealloc(raster);
    }
}

// Adds 3 and clears the two lowest bits: 5 gives 8, and 8 stays 8.
int BmpReader::next4Multiple(int n)
{
    return (n + 3) & ~3;
}

int BmpReader::computeRWidth(int w)
{
    return static_cast<int>((static_cast<int64_t>(w) + 31) / 32 * 4);
}

// Five 24-bit pixels take 15 bytes, padded to 16; 33 one-bit pixels need two 32-bit words, so 8
// bytes. A depth other than 1 is computed as 24.
uint64_t BmpReader::rowSize(uint16_t bitsPerPixel, uint64_t width)
{
    return bitsPerPixel == 1 ? (width + 31) / 32 * 4 : (3 * width + 3) / 4 * 4;
}

bool BmpReader::loadHeader(FILE* file)
{
    unsigned char header[54];
    if (fread(header, 1, sizeof header, file) != sizeof header) {
        return false;
    }
    static const char* const kSignatures[] = {"BM", "BA", "CI", "CP", "IC", "PT"};
    bool known = false;
    for (const char* signature : kSignatures) {
        known = known || std::memcmp(header, signature, 2) == 0;
    }
    if (!known) {
        return false;
    }
    auto le16 = [&](int at) { return static_cast<uint16_t>(header[at] | header[at + 1] << 8); };
    dataOffset_ = getLe32(header + 10);
    width = static_cast<int32_t>(getLe32(header + 18));
    height = static_cast<int32_t>(getLe32(header + 22));
    planes = le16(26);
    bitsPerPixel = le16(28);
    compression = getLe32(header + 30);
    rasterLength = getLe32(header + 34);
    xResolution = getLe32(header + 38);
    yResolution = getLe32(header + 42);
    coloursUsed = getLe32(header + 46);
    // Top-down images (negative height) and sizes beyond the limits are refused.
    lengthValid_ = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    // The computed size replaces the header's own, which may be 0 in an uncompressed file. A row
    // of 16384 24-bit pixels takes 49152 bytes, so 1365 rows (67092480 bytes) stay within
    // kMaxRasterLength and 1366 do not.
    if (bitsPerPixel == 1 || bitsPerPixel == 24) {
        uint64_t length = 0;
        if (lengthValid_) {
            const uint64_t row = rowSize(bitsPerPixel, static_cast<uint64_t>(width));
            length = row * static_cast<uint64_t>(height);
            lengthValid_ = row <= kMaxRowSize && length <= kMaxRasterLength;
        }
        rasterLength = lengthValid_ ? static_cast<uint32_t>(length) : 0;
    }
    return fseek(file, dataOffset_, SEEK_SET) == 0;
}

bool BmpReader::validateFormat()
{
    if (planes != 1) {
        return false;
    }
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    // Depths 4, 8, 16 and 32 get through the switch and are refused here.
    return compression == 0 && (bitsPerPixel == 24 || bitsPerPixel == 1) && lengthValid_;
}

unsigned char* BmpReader::loadRaster(FILE* file)
{
    // The pixels must be in the file before a buffer of their size is taken.
    const long at = ftell(file);
    if (at < 0 || fseek(file, 0, SEEK_END) != 0) {
        return nullptr;
    }
    const long end = ftell(file);
    if (end < at || static_cast<uint64_t>(end - at) < rasterLength || fseek(file, at, SEEK_SET) != 0) {
        return nullptr;
    }
    unsigned char* buffer = alloc::Allocator::alloc(rasterLength);
    if (buffer == nullptr) {
        return nullptr;
    }
    if (fread(buffer, 1, rasterLength, file) != rasterLength) {
        alloc::Allocator::dealloc(buffer);
        return nullptr;
    }
    return buffer;
}

bool BmpReader::load(const char* path)
{
    if (path == nullptr) {
        return false;
    }
    FILE* file = fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    bool ok = loadHeader(file) && validateFormat();
    if (ok) {
        unsigned char* rows = loadRaster(file);
        ok = rows != nullptr;
        if (ok) {
            // The old raster is released only once the new rows are complete, so a failed read
            // leaves it in place.
            if (raster != nullptr) {
                alloc::Allocator::dealloc(raster);
            }
            raster = rows;
        }
    }
    fclose(file);
    return ok;
}

} // namespace driver::util::bmp
