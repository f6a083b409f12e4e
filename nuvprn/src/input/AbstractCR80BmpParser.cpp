/*
 * Takes a bitmap as a path, an open stream, file bytes or bare pixels, and brings it to the
 * media's size. The first three forms narrow down to the pixel form of parse, which checks the
 * byte count, picks an orientation, resizes when the sides do not match and hands the result to
 * parseRawData. copyIntoManager is the final step that moves pixels into the memory manager,
 * relying on the type and source size that parse stored. Failures are reported by a false return,
 * usually with a code in error_, while dataAvailable_ is cleared at the start of a parse and set
 * once the copy is done.
 */
#include <nuvprn/input/AbstractCR80BmpParser.h>

#include "graphic/MediaDefinition.h"
#include "graphic/resizer/Resizer.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/option/IGDataOptions.h>

#include <cstring>
#include <vector>

namespace nuvprn::processor::raw::input {

using datamanager::Data::DataType;
using log::InternalLog;

namespace {

// Assembles the value byte by byte, so it works at any address and on any host byte order. The
// bytes 36 00 00 00 (hex) give 54.
uint32_t le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

} // namespace

AbstractCR80BmpParser::AbstractCR80BmpParser(datamanager::IGDataMemoryManager* manager,
                                             AlignmentOutputBuffer alignment, unsigned width, unsigned height)
    : manager_(manager), width_(width), height_(height), alignment_(alignment)
{
}

// Must agree with Resizer::rowBytes, since resized pixels are measured with this function. The
// 64-bit arithmetic keeps the product in rasterBytes from wrapping. A 24-bit row of 3 pixels takes
// 12 bytes, an 8-bit one 4, and a 1-bit one also 4; types without a case count as 1-bit.
uint64_t AbstractCR80BmpParser::rowStride(DataType type, uint64_t width)
{
    switch (type) {
    case datamanager::Data::COLOR_BMP_24:
    case datamanager::Data::COLOR_BMP_24_MONO:
        return (3 * width + 3) / 4 * 4;
    case datamanager::Data::BMP_8:
        return (width + 3) / 4 * 4;
    default:
        return (width + 31) / 32 * 4;
    }
}

uint64_t AbstractCR80BmpParser::rasterBytes(DataType type, uint64_t width, uint64_t height)
{
    return rowStride(type, width) * height;
}

bool AbstractCR80BmpParser::readHeader(const unsigned char* bytes, size_t length, NUVBMPINFOHEADER_S* header,
                                       uint32_t* rasterOffset)
{
    // The fields below are read up to byte 53, so a shorter input has to be turned away before any
    // of them is touched.
    if (bytes == nullptr || length < kHeaderSize) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCR80BmpParser::readHeader] [WARNING - header of %lu "
                           L"bytes, %lu needed]",
                           static_cast<unsigned long>(length), static_cast<unsigned long>(kHeaderSize));
        return false;
    }
    static constexpr const char* kSignatures[] = {"BM", "BA", "CI", "CP", "IC", "PT"};
    bool known = false;
    for (const char* signature : kSignatures) {
        known = known || std::memcmp(bytes, signature, 2) == 0;
    }
    if (!known) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCR80BmpParser::readHeader] [WARNING - not a bitmap]");
        return false;
    }
    *rasterOffset = le32(bytes + 10);
    // Offsets count from the start of the file, where a 14-byte file header precedes the info
    // header; the width is thus at 14 + 4 = 18. Width and height are cast to signed so that a
    // negative value is seen as such by the range check.
    header->width = static_cast<int32_t>(le32(bytes + 18));
    header->height = static_cast<int32_t>(le32(bytes + 22));
    header->planes = le16(bytes + 26);
    header->bitCount = le16(bytes + 28);
    header->compression = le32(bytes + 30);
    header->xPelsPerMeter = static_cast<int32_t>(le32(bytes + 38));
    header->yPelsPerMeter = static_cast<int32_t>(le32(bytes + 42));
    header->colorsUsed = le32(bytes + 46);
    header->colorsImportant = le32(bytes + 50);
    const uint16_t depth = header->bitCount;
    if (header->planes != 1 || header->compression != 0 || (depth != 1 && depth != 8 && depth != 24)) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCR80BmpParser::readHeader] [WARNING - unsupported "
                           L"bitmap (planes %u, compression %u, bits %u)]",
                           static_cast<unsigned>(header->planes), static_cast<unsigned>(header->compression),
                           static_cast<unsigned>(depth));
        return false;
    }
    // A negative height, which marks a top-down bitmap in this format, is refused here along with
    // zero and oversized sides.
    if (header->width <= 0 || header->width > kMaxSide || header->height <= 0 || header->height > kMaxSide) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCR80BmpParser::readHeader] [WARNING - bitmap size "
                           L"%lld x %lld refused (1 to %lld)]",
                           static_cast<long long>(header->width), static_cast<long long>(header->height),
                           static_cast<long long>(kMaxSide));
        return false;
    }
    const DataType type = depth == 24  ? datamanager::Data::COLOR_BMP_24
                          : depth == 8 ? datamanager::Data::BMP_8
                                       : datamanager::Data::BMP_1;
    // Computed from the sides and depth instead of read from the file's own size field, so the
    // later bounds check uses the bytes the pixels really need.
    header->rasterSize = static_cast<uint32_t>(
        rasterBytes(type, static_cast<uint64_t>(header->width), static_cast<uint64_t>(header->height)));
    return true;
}

bool AbstractCR80BmpParser::parseBmp(const unsigned char* bytes, size_t length,
                                     graphic::MediaDefinition* media)
{
    dataAvailable_ = false;
    // Without a manager there is nowhere to put pixels: the call counts as a success, but
    // dataAvailable_ stays false, so callers must look at both.
    if (manager_ == nullptr) {
        return true;
    }
    NUVBMPINFOHEADER_S header;
    uint32_t offset = 0;
    if (!readHeader(bytes, length, &header, &offset)) {
        error_ = NO_IMAGE;
        return false;
    }
    // The offset is compared first because length - offset would wrap around for an offset beyond
    // the end. With 100 bytes and an offset of 120, the first test already refuses the file.
    if (offset > length || header.rasterSize > length - offset) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCR80BmpParser::parseBmp] [WARNING - raster of %lu "
                           L"bytes at %lu, the file holds %lu]",
                           static_cast<unsigned long>(header.rasterSize), static_cast<unsigned long>(offset),
                           static_cast<unsigned long>(length));
        error_ = NO_IMAGE;
        return false;
    }
    const DataType type = header.bitCount == 24  ? datamanager::Data::COLOR_BMP_24
                          : header.bitCount == 8 ? datamanager::Data::BMP_8
                                                 : datamanager::Data::BMP_1;
    // The pixels are passed as a pointer into the caller's bytes, not as a copy, so those bytes
    // must outlive the call. Null options skip the STRICT_PAGE_SETUP test, so a bitmap of another
    // size goes on to be resized.
    return parse(const_cast<unsigned char*>(bytes + offset), header.rasterSize,
                 static_cast<unsigned>(header.width), static_cast<unsigned>(header.height), type, nullptr,
                 media);
}

bool AbstractCR80BmpParser::parse(FILE* file, option::IGDataOptions*, graphic::MediaDefinition* media)
{
    dataAvailable_ = false;
    if (manager_ == nullptr) {
        return true;
    }
    if (file == nullptr) {
        error_ = NO_IMAGE;
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
        // Tested before the chunk is appended, so the vector never grows past the limit. Reading
        // until fread returns 0 needs no file size up front.
        if (bytes.size() + read > static_cast<size_t>(kMaxFileSize)) {
            InternalLog::print(log::WARNING,
                               L"[RAWPROCESSOR] [AbstractCR80BmpParser::parse] [WARNING - bitmap file "
                               L"beyond %ld bytes refused]",
                               kMaxFileSize);
            std::fclose(file);
            error_ = NO_IMAGE;
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    std::fclose(file);
    return parseBmp(bytes.data(), bytes.size(), media);
}

bool AbstractCR80BmpParser::parse(char* path, option::IGDataOptions* options, graphic::MediaDefinition* media)
{
    FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (file == nullptr) {
        error_ = NO_IMAGE;
        return false;
    }
    return parse(file, options, media);
}

// Common failure exit: it frees a resized buffer if there is one, clears the caller's pointer so
// that it cannot be freed twice, and returns false so that callers can return its result directly.
bool AbstractCR80BmpParser::fail(int error, unsigned char** resized)
{
    if (resized != nullptr && *resized != nullptr) {
        alloc::Allocator::dealloc(*resized);
        *resized = nullptr;
    }
    error_ = error;
    return false;
}

bool AbstractCR80BmpParser::parse(unsigned char* data, unsigned size, unsigned width, unsigned height,
                                  DataType type, option::IGDataOptions* options,
                                  graphic::MediaDefinition* media)
{
    dataAvailable_ = false;
    if (data == nullptr || media == nullptr || width == 0 || height == 0 || width > kMaxSide ||
        height > kMaxSide) {
        error_ = NO_IMAGE;
        return false;
    }
    type_ = type;
    // The pixels must all be there before anything is resized or copied.
    const uint64_t needed = rasterBytes(type, width, height);
    if (size < needed) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCR80BmpParser::parse] [WARNING - %u x %u pixels "
                           L"need %llu bytes, %u given]",
                           width, height, static_cast<unsigned long long>(needed), size);
        error_ = NO_IMAGE;
        return false;
    }
    const unsigned W = media->width;
    const unsigned H = media->height;
    unsigned targetWidth = width;
    unsigned targetHeight = height;
    unsigned char* resized = nullptr;
    // The upright match is tested first, so an image that fits square media is never turned. In
    // the second case the image is as wide as the media is high.
    if (width == W && height == H) {
        orientation_ = type::ORIENTATION_0;
    } else if (width == H && height == W) {
        orientation_ = type::ORIENTATION_2;
    } else {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [MediaDefinition::isCompatibleFormat] [WARNING - return "
                           L"FALSE - Width:%lu Height:%lu]",
                           static_cast<unsigned long>(width), static_cast<unsigned long>(height));
        auto square = [](long long v) { return v * v; };
        const long long w = width;
        const long long h = height;
        // Compares squared distances to the turned and upright media; the sides were widened to
        // signed 64 bits so differences may be negative. For media of 1000 x 600 and an image of
        // 700 x 900, turned gives 20000 and upright 180000, so the target becomes 600 x 1000. A
        // tie stays upright.
        const bool turned = square(w - H) + square(h - W) < square(w - W) + square(h - H);
        orientation_ = turned ? type::ORIENTATION_2 : type::ORIENTATION_0;
        targetWidth = turned ? H : W;
        targetHeight = turned ? W : H;
        if (options != nullptr && options->getOption(option::NuvGdiOptions::STRICT_PAGE_SETUP) != 28) {
            return false;
        }
        // The media's sides are first checked here, before the resize that depends on them. Any
        // failure goes through fail, which also releases a buffer that was handed out before the
        // failure.
        if (targetWidth == 0 || targetHeight == 0 || targetWidth > kMaxSide || targetHeight > kMaxSide ||
            !resize(data, width, height, type, &resized, targetWidth, targetHeight) || resized == nullptr) {
            return fail(NO_IMAGE, &resized);
        }
        data = resized;
    }
    // Describes the pixels that data now points to, resized or not; copyIntoManager uses it as the
    // upper limit of what it may read.
    sourceSize_ = rasterBytes(type, targetWidth, targetHeight);
    // Swapping the sides back for a turned image makes these the media's width and height in every
    // case: a 600 x 1000 target on 1000 x 600 media yields 1000 and 600.
    width_ = orientation_ == type::ORIENTATION_2 ? targetHeight : targetWidth;
    height_ = orientation_ == type::ORIENTATION_2 ? targetWidth : targetHeight;
    return parseRawData(targetWidth, targetHeight, media, data, &resized);
}

bool AbstractCR80BmpParser::resizeImage(const wchar_t* owner, unsigned char* data, unsigned width,
                                        unsigned height, DataType type, unsigned char** out,
                                        unsigned newWidth, unsigned newHeight)
{
    const int bits = (type == datamanager::Data::COLOR_BMP_24 || type == datamanager::Data::COLOR_BMP_24_MONO)
                         ? 24
                     : type == datamanager::Data::BMP_8 ? 8
                                                        : 1;
    InternalLog::print(
        log::DEBUG, L"[RAWPROCESSOR] [%ls::resize] [ptr:%lx srcW:%lu srcH:%lu bpp:%d dstW:%lu dstH:%lu]",
        owner, log::logPtr(data), static_cast<unsigned long>(width), static_cast<unsigned long>(height), bits,
        static_cast<unsigned long>(newWidth), static_cast<unsigned long>(newHeight));
    // Resizer requires a place for the length, but it is not used afterwards, as the caller
    // derives the size from type and sides. The buffer left in out belongs to the caller and goes
    // back through Allocator::dealloc.
    unsigned size = 0;
    if (!graphic::resizer::Resizer::resize(graphic::resizer::Resizer::NEAREST_NEIGHBOUR, data,
                                           static_cast<int>(width), static_cast<int>(height), type, out,
                                           static_cast<int>(newWidth), static_cast<int>(newHeight), &size)) {
        InternalLog::print(log::WARNING, L"[RAWPROCESSOR] [%ls::resize] [WARNING]", owner);
        return false;
    }
    return true;
}

// Needs type_ and sourceSize_ from a preceding parse. With no manager the copy is skipped, yet the
// call still succeeds and marks data as available.
bool AbstractCR80BmpParser::copyIntoManager(unsigned width, unsigned height, unsigned size,
                                            uint64_t packedRow, unsigned char* data, unsigned char** resized)
{
    if (width == 0 || height == 0 || data == nullptr || size == 0) {
        return fail(NO_IMAGE, resized);
    }
    if (manager_ != nullptr) {
        if (!manager_->allocate(static_cast<int>(size), 255)) {
            return fail(NO_MEMORY, resized);
        }
        unsigned char* target = manager_->getBuffer(0);
        if (alignment_ == PACKED_ROWS) {
            const uint64_t stride = rowStride(type_, width);
            // Drops the padding at each row's end. A 24-bit row of 3 pixels has a stride of 12 and
            // a packed length of 9, so rows start at 0, 12, 24 in the source and at 0, 9, 18 in
            // the target. The second condition stops before a row that would not fit whole: with
            // size 20, two rows are copied.
            for (uint64_t row = 0; row < height && (row + 1) * packedRow <= size; ++row) {
                std::memcpy(target + row * packedRow, data + row * stride, packedRow);
            }
        } else {
            // Never more than the source holds (a quarter-turned 1-bit image
            // pads its rows differently from the media).
            std::memcpy(target, data, size < sourceSize_ ? size : sourceSize_);
        }
    }
    // Must come after the copy, because data may point into this buffer.
    if (resized != nullptr && *resized != nullptr) {
        alloc::Allocator::dealloc(*resized);
        *resized = nullptr;
    }
    // Set last, so an earlier failure leaves dataAvailable_ false, as parse set it.
    error_ = NO_ERROR;
    dataAvailable_ = true;
    return true;
}

} // namespace nuvprn::processor::raw::input
