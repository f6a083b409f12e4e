/*
 * Lays out a bundle in one allocated buffer: total length, type, optional extra fields, then the
 * payload. The digest overloads get a buffer with both header words from prepare and fill it from
 * offset 8 on, while declareSize writes the length word alone. A new bundle replaces the one held
 * before, so a pointer from getBundle is good only until the next bundle is built or the encoder
 * is destroyed.
 */
#include "bundle/BufferBundleEncoder.h"

#include "alloc/Allocator.h"
#include "log/NuvLog.h"
#include "util/LittleEndian.h"

#include <cstdint>
#include <cstring>

namespace driver::bundle {

BufferBundleEncoder::~BufferBundleEncoder()
{
    if (bundle_ != nullptr) {
        alloc::Allocator::dealloc(bundle_);
    }
}

// A buffer for header + headerExtra + size bytes with the two header words
// written; null (and logged) when it cannot be had.
unsigned char* BufferBundleEncoder::prepare(unsigned int type, unsigned int headerExtra, unsigned int size)
{
    NuvLog::print(
        LOG_DEBUG_T,
        "[BufferBundleEncoder::declareSize] preparing a buffer of size(size header): (%lu) + size(header "
        "fnct): (%lu) + size(data): %lu",
        4UL, 4UL, static_cast<unsigned long>(size));
    // The sum is made in 64 bits so that it cannot wrap. A size of 0xFFFFFFFF gives 0x100000007,
    // which is refused; in 32 bits it would come out as 7, too small even for the header.
    const uint64_t total = 8ULL + headerExtra + size;
    unsigned char* buffer =
        total <= UINT32_MAX ? alloc::Allocator::alloc(static_cast<unsigned int>(total)) : nullptr;
    if (buffer == nullptr) {
        NuvLog::print(LOG_WARNING_T,
                      "[BufferBundleEncoder::declareSize] WARNING - (prt:%lx) - failed to allocate buffer",
                      reinterpret_cast<unsigned long>(this));
        return nullptr;
    }
    // The old buffer goes only once the new one is there, so a failed allocation leaves the former
    // bundle and its length as they were.
    if (bundle_ != nullptr) {
        alloc::Allocator::dealloc(bundle_);
    }
    bundle_ = buffer;
    length_ = static_cast<unsigned int>(total);
    util::putLe32(buffer, length_);
    util::putLe32(buffer + 4, type);
    return buffer;
}

bool BufferBundleEncoder::digest(unsigned int type, const unsigned char* data, unsigned int size)
{
    // Nothing is allocated here, so a fresh encoder still returns null from getBundle after this
    // success.
    if (size == 0) {
        NuvLog::print(LOG_DEBUG_T, "[BufferBundleEncoder::digest] nullptr buffer - nothing to do");
        return true;
    }
    unsigned char* out = prepare(type, 0, size);
    if (out == nullptr) {
        return false;
    }
    // `data` must not point into the bundle this encoder held before, as prepare has already freed
    // it.
    std::memcpy(out + 8, data, size);
    return true;
}

// The three words take offsets 8, 12 and 16 and the payload starts at 20, so 100 data bytes make a
// length word of 120.
bool BufferBundleEncoder::digest(unsigned int type, const unsigned char* data, unsigned int size,
                                 unsigned int a, unsigned int b, unsigned int c)
{
    if (size == 0) {
        NuvLog::print(LOG_DEBUG_T, "[BufferBundleEncoder::digest] nullptr buffer - nothing to do");
        return true;
    }
    unsigned char* out = prepare(type, 12, size);
    if (out == nullptr) {
        return false;
    }
    util::putLe32(out + 8, a);
    util::putLe32(out + 12, b);
    util::putLe32(out + 16, c);
    std::memcpy(out + 20, data, size);
    return true;
}

// The track number takes the single byte at offset 8, with no padding after it: 10 data bytes
// start at offset 9 and the total is 19.
bool BufferBundleEncoder::digest(unsigned int type, unsigned char track, const unsigned char* data,
                                 unsigned int size)
{
    if (size == 0) {
        NuvLog::print(LOG_DEBUG_T, "[BufferBundleEncoder::digest] nullptr buffer - nothing to do");
        return true;
    }
    unsigned char* out = prepare(type, 1, size);
    if (out == nullptr) {
        return false;
    }
    out[8] = track;
    std::memcpy(out + 9, data, size);
    return true;
}

// The five words are the whole content, so the bundle has a fixed length of 8 + 20 = 28 bytes.
// Negative values are stored as their two's complement words.
bool BufferBundleEncoder::digest(unsigned int type, int i1, int i2, int i3, int i4, int i5)
{
    unsigned char* out = prepare(type, 20, 0);
    if (out == nullptr) {
        return false;
    }
    const int words[5] = {i1, i2, i3, i4, i5};
    for (int i = 0; i < 5; ++i) {
        util::putLe32(out + 8 + 4 * i, static_cast<uint32_t>(words[i]));
    }
    return true;
}

// Returns 4, the number of bytes written and so the offset of the type word, or 0 when no buffer
// could be had. The type and the payload are not filled in here.
unsigned int BufferBundleEncoder::declareSize(unsigned int size)
{
    NuvLog::print(
        LOG_DEBUG_T,
        "[BufferBundleEncoder::declareSize] preparing a buffer of size(size header): (%lu) + size(header "
        "fnct): (%lu) + size(data): %lu",
        4UL, 4UL, static_cast<unsigned long>(size));
    const uint64_t total = 8ULL + size;
    unsigned char* buffer =
        total <= UINT32_MAX ? alloc::Allocator::alloc(static_cast<unsigned int>(total)) : nullptr;
    if (buffer == nullptr) {
        NuvLog::print(LOG_WARNING_T,
                      "[BufferBundleEncoder::declareSize] WARNING - (prt:%lx) - failed to allocate buffer",
                      reinterpret_cast<unsigned long>(this));
        return 0;
    }
    if (bundle_ != nullptr) {
        alloc::Allocator::dealloc(bundle_);
    }
    bundle_ = buffer;
    length_ = static_cast<unsigned int>(total);
    util::putLe32(buffer, length_);
    return 4;
}

} // namespace driver::bundle
