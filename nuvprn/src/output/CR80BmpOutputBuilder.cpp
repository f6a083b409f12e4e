/*
 * Sends a panel as a BMP file in two getBuffer calls, with headerSent_ telling them apart. The
 * first call fills chunk_ with the headers and palette from the data manager's dimensions and the
 * media's resolution. The second frees chunk_ and returns the builder's own panel memory, so that
 * pointer lasts no longer than the builder. lastSize_ follows the chunk just returned, so getSize
 * must be read after getBuffer.
 */
#include "output/CR80BmpOutputBuilder.h"

#include <nuvprn/alloc/Allocator.h>

#include <cstring>

namespace nuvprn::processor::raw::output {

namespace {

// The 14-byte file header plus the 40-byte info header.
constexpr unsigned kFileHeader = 54;

// BMP fields are little-endian; writing byte by byte gives that order on any host. put32(at, 1078)
// stores 36 04 00 00 in hex.
void put16(unsigned char* at, unsigned value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void put32(unsigned char* at, unsigned value)
{
    put16(at, value & 0xFFFF);
    put16(at + 2, value >> 16);
}

// A bitmap's resolution fields hold pixels per metre: 11811 for 300 dpi.
unsigned pixelsPerMetre(unsigned dpi)
{
    // An inch is 0.0254 m, so this is dpi * 10000 / 254, with 127 added to round to the nearest:
    // 600 gives 23622.
    return static_cast<unsigned>((static_cast<unsigned long long>(dpi) * 10000 + 127) / 254);
}

} // namespace

unsigned CR80BmpOutputBuilder::headerLength(datamanager::Data::DataType type)
{
    switch (type) {
    case datamanager::Data::BMP_8:
    case datamanager::Data::COLOR_BMP_24_MONO:
        return kFileHeader + 256 * 4;
    case datamanager::Data::BMP_1:
        return kFileHeader + 2 * 4;
    default:
        return kFileHeader;
    }
}

CR80BmpOutputBuilder::CR80BmpOutputBuilder(datamanager::Data::DataType type, option::IGDataOptions* options,
                                           datamanager::IGDataMemoryManager* memory,
                                           datamanager::IGDataManager* dataManager,
                                           graphic::MediaDefinition* media)
    : GDataOutputBuilderBase(L"CR80BmpOutputBuilder", options, memory, media, dataManager), type_(type)
{
    // init refuses a builder without a chunk, so it has to be allocated here.
    allocateChunk(headerLength(type_));
}

bool CR80BmpOutputBuilder::ready()
{
    return dataManager_ != nullptr && holds(1);
}

unsigned char* CR80BmpOutputBuilder::getBuffer()
{
    if (!usable()) {
        return nullptr;
    }
    // FINISHED makes next() false; a third call finds the builder not READY and fails it.
    if (headerSent_) {
        alloc::Allocator::dealloc(chunk_);
        chunk_ = nullptr;
        state_ = FINISHED;
        lastSize_ = memory_->getSize();
        return memory_->getBuffer(0);
    }
    const unsigned length = headerLength(type_);
    const unsigned size = memory_->getSize();
    // The depth must agree with headerLength, which reserves the palette filled below.
    const unsigned bits = type_ == datamanager::Data::BMP_1 ? 1
                          : type_ == datamanager::Data::BMP_8 || type_ == datamanager::Data::COLOR_BMP_24_MONO
                              ? 8
                              : 24;
    // Fields not set below rely on this zero: the reserved ones, compression (none), the colour
    // count (full palette) and the fourth byte of the palette entries.
    std::memset(chunk_, 0, length);
    chunk_[0] = 'B';
    chunk_[1] = 'M';
    put32(chunk_ + 2, length + size);
    put32(chunk_ + 10, length);
    put32(chunk_ + 14, 40);
    put32(chunk_ + 18, static_cast<unsigned>(dataManager_->getWidth()));
    put32(chunk_ + 22, static_cast<unsigned>(dataManager_->getHeight()));
    put16(chunk_ + 26, 1);
    put16(chunk_ + 28, bits);
    put32(chunk_ + 34, size);
    const unsigned dpiX = media_ != nullptr && media_->dpiX > 0 ? media_->dpiX : 300;
    const unsigned dpiY = media_ != nullptr && media_->dpiY > 0 ? media_->dpiY : 300;
    put32(chunk_ + 38, pixelsPerMetre(dpiX));
    put32(chunk_ + 42, pixelsPerMetre(dpiY));
    if (bits == 8) {
        for (unsigned i = 0; i < 256; ++i) {
            // Blue, green and red get the same value: entry 128 is 80 80 80 00 in hex.
            std::memset(chunk_ + kFileHeader + i * 4, static_cast<int>(i), 3);
        }
    } else if (bits == 1) {
        // Entry 0 stays black from the memset and entry 1 becomes white, so a set bit shows white.
        std::memset(chunk_ + kFileHeader + 4, 0xFF, 3);
    }
    headerSent_ = true;
    lastSize_ = length;
    return chunk_;
}

} // namespace nuvprn::processor::raw::output
