/*
 * Hands out the resource held in a bundle, as raw bytes or as a bitmap that fits the media. A
 * bitmap's 12-byte prefix is decoded and checked against the payload length before the pixels are
 * used. The result then points either into the bundle's own buffer or at resized_, which the
 * reader frees, so the caller must not free it in either case. A refused bundle gives null with a
 * size of 0.
 */
#include "input/BundleResourceReader.h"

#include "graphic/MediaDefinition.h"
#include "graphic/resizer/Resizer.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/input/AbstractCR80BmpParser.h>
#include <nuvprn/log/InternalLog.h>

#include <cstdint>

namespace nuvprn::processor::raw::input {

using log::InternalLog;

namespace {

// Builds the word byte by byte, whatever the host's byte order or the pointer's alignment: F8 03
// 00 00 gives 0x3F8, or 1016. Each byte is widened first so that shifting the top one by 24 cannot
// reach the sign bit of an int.
uint32_t le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

BundleResourceReader::BundleResourceReader(bundle::Bundle* bundle, bool bitmap)
    : bundle_(bundle), bitmap_(bitmap)
{
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [BundleResourceReader::BundleResourceReader] [Object LifeLine] "
                       L"[+BundleResourceReader (%lx)]",
                       log::logPtr(this));
}

BundleResourceReader::~BundleResourceReader()
{
    alloc::Allocator::dealloc(resized_);
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [BundleResourceReader::~BundleResourceReader] [Object LifeLine] "
                       L"[-BundleResourceReader (%lx)]",
                       log::logPtr(this));
}

unsigned char* BundleResourceReader::read(graphic::MediaDefinition* media, datamanager::Data::DataType type,
                                          unsigned int* size)
{
    if (size == nullptr) {
        return nullptr;
    }
    *size = 0;
    if (bundle_ == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [BundleResourceReader::read] [WARNING Null Bundle]");
        return nullptr;
    }
    unsigned char* payload = bundle_->getBuffer();
    const unsigned length = bundle_->getSize();
    // Raw mode returns the bundle's buffer unchanged and needs neither media nor type, which may
    // be null or arbitrary here.
    if (!bitmap_) {
        *size = payload != nullptr ? length : 0;
        return payload;
    }
    // More than 12 bytes must be present: this covers the three prefix reads and keeps the
    // unsigned subtraction of kPrefixSize from wrapping. A payload of exactly 12 bytes has no
    // pixels and is refused.
    if (payload == nullptr || length <= kPrefixSize || media == nullptr) {
        InternalLog::print(log::WARNING, L"[BitmapBundleCodec::decode] [WARNING invalid bitmap bundle]");
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [BundleResourceReader::read] [WARNING bitmap decoding failed (%lx)]",
            log::logPtr(bundle_));
        return nullptr;
    }
    const uint32_t width = le32(payload);
    const uint32_t height = le32(payload + 4);
    const int32_t bits = static_cast<int32_t>(le32(payload + 8));
    InternalLog::print(log::DEBUG, L"[BitmapBundleCodec::decode] [BITMAP  Width:%lu Height:%lu bpp:%d]",
                       static_cast<unsigned long>(width), static_cast<unsigned long>(height), bits);
    unsigned char* pixels = payload + kPrefixSize;
    const unsigned pixelBytes = length - kPrefixSize;
    // The row size follows from the type the caller asks for; the bits per pixel in the prefix are
    // only logged.
    const uint64_t needed = AbstractCR80BmpParser::rowStride(type, width) * height;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || pixelBytes < needed) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [BundleResourceReader::read] [WARNING - bitmap %lu x %lu "
                           L"needs %llu bytes, the bundle holds %u]",
                           static_cast<unsigned long>(width), static_cast<unsigned long>(height),
                           static_cast<unsigned long long>(needed), pixelBytes);
        return nullptr;
    }
    // No copy is made for a matching size, so the pointer lasts only as long as the bundle's
    // buffer. The size counts everything after the prefix, including bytes beyond those needed: a
    // payload of 1012 bytes reports 1000.
    if (width == media->width && height == media->height) {
        *size = pixelBytes;
        return pixels;
    }
    // A new resize invalidates the pointer returned by an earlier one. The null matters because
    // resized_ is tested and freed again below if the resize fails.
    alloc::Allocator::dealloc(resized_);
    resized_ = nullptr;
    unsigned resizedSize = 0;
    if (!graphic::resizer::Resizer::resize(graphic::resizer::Resizer::NEAREST_NEIGHBOUR, pixels,
                                           static_cast<int>(width), static_cast<int>(height), type, &resized_,
                                           static_cast<int>(media->width), static_cast<int>(media->height),
                                           &resizedSize) ||
        resized_ == nullptr) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [BundleResourceReader::read] [WARNING - graphic::Resizer::resize failed]");
        alloc::Allocator::dealloc(resized_);
        resized_ = nullptr;
        return nullptr;
    }
    *size = resizedSize;
    return resized_;
}

} // namespace nuvprn::processor::raw::input
