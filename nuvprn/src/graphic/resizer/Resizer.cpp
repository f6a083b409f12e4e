/*
 * Scales bitmaps by copying, for each destination pixel, one source pixel chosen by the ratio of
 * the sides. The public entry picks a variant from the algorithm and data type; the three
 * nearest-neighbour variants differ only in depth and log text and share one loop, which validates
 * the sides, allocates the output and fills it. Rows on both sides are padded to 4 bytes, and the
 * 1-bit path goes through the two bit helpers. On success the caller holds a buffer from the
 * processor's allocator.
 */
#include "graphic/resizer/Resizer.h"

#include <cstring>

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::graphic::resizer {

// Both formulas add what is missing to the next 4-byte boundary and then clear the two low bits. A
// 24-bit row of 5 pixels takes 15 bytes and becomes 16; a 1-bit row of 32 pixels gives 4 bytes,
// one of 33 pixels gives 8.
unsigned Resizer::rowBytes(int bitsPerPixel, int width)
{
    const unsigned w = static_cast<unsigned>(width);
    if (bitsPerPixel == 1) {
        return ((w + 31) >> 3) & ~3u;
    }
    const unsigned bytes = bitsPerPixel == 24 ? 3 * w : w;
    return (bytes + 3) & ~3u;
}

bool Resizer::resize(ResizeAlgorithm algorithm, unsigned char* source, int sourceWidth, int sourceHeight,
                     datamanager::Data::DataType type, unsigned char** destination, int destinationWidth,
                     int destinationHeight, unsigned* destinationLength)
{
    if (algorithm == NEAREST_NEIGHBOUR) {
        if (type == datamanager::Data::COLOR_BMP_24 || type == datamanager::Data::COLOR_BMP_24_MONO) {
            return resizeNearestColorNeighbour(source, sourceWidth, sourceHeight, destination,
                                               destinationWidth, destinationHeight, destinationLength);
        }
        if (type == datamanager::Data::BMP_8) {
            return resizeNearestColor8BitsNeighbour(source, sourceWidth, sourceHeight, destination,
                                                    destinationWidth, destinationHeight, destinationLength);
        }
        // Every type not matched above is read as 1-bit, so a new type with another depth needs
        // its own branch before this one.
        return resizeNearestMonochromeNeighbour(source, sourceWidth, sourceHeight, destination,
                                                destinationWidth, destinationHeight, destinationLength);
    }
    // This algorithm ends in false for every type: 8-bit and 1-bit are refused here, the rest in
    // resizeWin. No output is written on these paths, so the caller's pointer and length keep
    // their old values.
    if (algorithm == PLATFORM) {
        if (type == datamanager::Data::BMP_8) {
            log::InternalLog::print(log::LogType::WARNING, L"[RAWPROCESSOR] [Resizer::resize] [WARNING - not "
                                                           L"implemented for 8bpp bitmap - return false]");
            return false;
        }
        if (type == datamanager::Data::BMP_1) {
            log::InternalLog::print(log::LogType::WARNING, L"[RAWPROCESSOR] [Resizer::resize] [WARNING - not "
                                                           L"implemented for 1bpp bitmap - return false]");
            return false;
        }
        return resizeWin(source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight,
                         destinationLength);
    }
    return false;
}

bool Resizer::resizeWin(unsigned char*, int, int, unsigned char**, int, int, unsigned*)
{
    log::InternalLog::print(
        log::LogType::WARNING,
        L"[RAWPROCESSOR] [Resizer::resizeWin] [WARNING - not implemented on this plateform - return false]");
    return false;
}

bool Resizer::resizeNearestColorNeighbour(unsigned char* source, int sourceWidth, int sourceHeight,
                                          unsigned char** destination, int destinationWidth,
                                          int destinationHeight, unsigned* destinationLength)
{
    return resizeNearest(
        24,
        L"[RAWPROCESSOR] [Resizer::resizeNearestColorNeighbour] [(24bpp) ptr:%p srcW:%lu srcH:%lu "
        L"dstW:%lu dstH:%lu]",
        source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight,
        destinationLength);
}

bool Resizer::resizeNearestColor8BitsNeighbour(unsigned char* source, int sourceWidth, int sourceHeight,
                                               unsigned char** destination, int destinationWidth,
                                               int destinationHeight, unsigned* destinationLength)
{
    return resizeNearest(
        8,
        L"[RAWPROCESSOR] [Resizer::resizeNearestColorNeighbour] [(8bpp) ptr:%p srcW:%lu srcH:%lu "
        L"dstW:%lu dstH:%lu]",
        source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight,
        destinationLength);
}

bool Resizer::resizeNearestMonochromeNeighbour(unsigned char* source, int sourceWidth, int sourceHeight,
                                               unsigned char** destination, int destinationWidth,
                                               int destinationHeight, unsigned* destinationLength)
{
    return resizeNearest(
        1,
        L"[RAWPROCESSOR] [Resizer::resizeNearestMonochromeNeighbour] [(1bpp) ptr:%p srcW:%lu "
        L"srcH:%lu dstW:%lu dstH:%lu]",
        source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight,
        destinationLength);
}

bool Resizer::resizeNearest(int bitsPerPixel, const wchar_t* logLine, unsigned char* source, int sourceWidth,
                            int sourceHeight, unsigned char** destination, int destinationWidth,
                            int destinationHeight, unsigned* destinationLength)
{
    log::InternalLog::print(log::LogType::DEBUG, logLine, static_cast<void*>(source),
                            static_cast<unsigned long>(sourceWidth), static_cast<unsigned long>(sourceHeight),
                            static_cast<unsigned long>(destinationWidth),
                            static_cast<unsigned long>(destinationHeight));
    // Every side is checked before anything is computed or allocated: with MAX_SIDE the row
    // lengths, the buffer lengths and the offsets stay far below 2^32.
    const auto sideOk = [](int side) { return side > 0 && side <= MAX_SIDE; };
    if (source == nullptr || destination == nullptr || destinationLength == nullptr || !sideOk(sourceWidth) ||
        !sideOk(sourceHeight) || !sideOk(destinationWidth) || !sideOk(destinationHeight)) {
        return false;
    }
    // No source length is passed in, so the caller must make sure the source holds this many bytes
    // for each of its rows.
    const unsigned sourceRow = rowBytes(bitsPerPixel, sourceWidth);
    const unsigned destinationRow = rowBytes(bitsPerPixel, destinationWidth);
    // The largest case is 24-bit at MAX_SIDE: 49152 bytes a row times 16384 rows is 805306368,
    // which also fits the signed offsets used by the bit helpers.
    const unsigned length = destinationRow * static_cast<unsigned>(destinationHeight);
    unsigned char* out = alloc::Allocator::alloc(length);
    *destination = out;
    *destinationLength = length;
    if (out == nullptr) {
        return false;
    }
    // The division has to be done in double, as an integer ratio would lose the fraction. Going
    // from 6 pixels to 4 gives 1.5, so columns 0 to 3 read source columns 0, 1, 3 and 4; going
    // from 4 to 8 gives 0.5 and each source column is read twice.
    const double xRatio = static_cast<double>(sourceWidth) / destinationWidth;
    const double yRatio = static_cast<double>(sourceHeight) / destinationHeight;
    for (int y = 0; y < destinationHeight; ++y) {
        // The cast cuts towards zero, so the index stays below the source height even for the last
        // row. It is computed once per row because it does not depend on x.
        const int sy = static_cast<int>(y * yRatio);
        unsigned char* row = out + static_cast<unsigned>(y) * destinationRow;
        unsigned char* sourceRowStart = source + static_cast<unsigned>(sy) * sourceRow;
        for (int x = 0; x < destinationWidth; ++x) {
            const int sx = static_cast<int>(x * xRatio);
            if (bitsPerPixel == 24) {
                std::memcpy(row + 3 * x, sourceRowStart + 3 * sx, 3);
            } else if (bitsPerPixel == 8) {
                row[x] = sourceRowStart[sx];
            } else {
                // The bit helpers take the whole buffer with x and y, not a row pointer, so they
                // get the buffer starts and the row lengths.
                setMonochromePixel(x, y, static_cast<int>(destinationRow), out,
                                   static_cast<unsigned char>(
                                       getMonochromePixel(sx, sy, static_cast<int>(sourceRow), source)));
            }
        }
    }
    return true;
}

void Resizer::setMonochromePixel(int x, int y, int rowBytes, unsigned char* buffer, unsigned char value)
{
    if (buffer == nullptr) {
        return;
    }
    // The leftmost pixel is the top bit of its byte. For x 10, y 2 and rows of 4 bytes, the byte
    // is 1 + 8 = 9 and the mask is 1 << 5.
    unsigned char& byte = buffer[(x >> 3) + y * rowBytes];
    const auto bit = static_cast<unsigned char>(1 << (7 - (x % 8)));
    // Zero clears the bit explicitly, so the result does not depend on what the buffer held
    // before; any non-zero value sets it.
    byte = value != 0 ? static_cast<unsigned char>(byte | bit) : static_cast<unsigned char>(byte & ~bit);
}

int Resizer::getMonochromePixel(int x, int y, int rowBytes, unsigned char* buffer)
{
    // Uses the same addressing as setMonochromePixel and yields 0 or 1. Unlike the setter it has
    // no null check, so the buffer must exist.
    return (buffer[(x >> 3) + y * rowBytes] >> (7 - (x % 8))) & 1;
}

} // namespace nuvprn::processor::raw::graphic::resizer
