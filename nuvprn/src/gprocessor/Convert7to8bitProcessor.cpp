/*
 * Unpacks three consecutive colour planes in place, each from seven bytes per eight pixels to one
 * byte per pixel. Each plane keeps its full-size slot, so the packed data of plane k starts at k
 * times the plane size. The chain continues only when all the planes were expanded.
 */
#include "gprocessor/Convert7to8bitProcessor.h"

#include <cstring>

#include <nuvprn/alloc/Allocator.h>

namespace nuvprn::processor::raw::gprocessor {

Convert7to8bitProcessor::Convert7to8bitProcessor() : GenericCompositeProcessor(nullptr)
{
    logLife(L"Convert7to8bitProcessor", this, true);
}

Convert7to8bitProcessor::~Convert7to8bitProcessor()
{
    logLife(L"Convert7to8bitProcessor", this, false);
}

bool Convert7to8bitProcessor::expandBuffer(unsigned char* plane, unsigned length)
{
    // A second buffer is needed because eight bytes are produced for seven read; writing straight
    // into the plane would overwrite packed data not yet read.
    unsigned char* work = alloc::Allocator::alloc(length);
    if (work == nullptr) {
        return false;
    }
    // A plane of 16 pixels holds 14 packed bytes, that is two groups of seven.
    const unsigned long packed = 7ul * length / 8;
    unsigned long out = 0;
    for (unsigned long in = 0; in < packed && out < length; in += 7) {
        unsigned char b[7];
        for (unsigned k = 0; k < 7; ++k) {
            // Bytes missing from a short last group count as zero, so nothing beyond the packed
            // data is read.
            b[k] = in + k < packed ? plane[in + k] : 0;
        }
        // Each value straddles two bytes and ends in the upper seven bits, with bit 0 cleared.
        // With b[0] = 0x01 and b[1] = 0x80 the second value is 0x80 | 0x40 = 0xC0.
        const unsigned char bytes[8] = {
            static_cast<unsigned char>(b[0] & 0xFE),
            static_cast<unsigned char>((b[0] << 7 | b[1] >> 1) & 0xFE),
            static_cast<unsigned char>((b[1] << 6 | b[2] >> 2) & 0xFE),
            static_cast<unsigned char>((b[2] << 5 | b[3] >> 3) & 0xFE),
            static_cast<unsigned char>((b[3] << 4 | b[4] >> 4) & 0xFE),
            static_cast<unsigned char>((b[4] << 3 | b[5] >> 5) & 0xFE),
            static_cast<unsigned char>((b[5] << 2 | b[6] >> 6) & 0xFE),
            static_cast<unsigned char>(b[6] << 1),
        };
        // The work buffer holds the plane's length; a last group is cut there.
        for (unsigned k = 0; k < 8 && out < length; ++k) {
            work[out++] = bytes[k];
        }
    }
    std::memcpy(plane, work, out);
    alloc::Allocator::dealloc(work);
    return true;
}

bool Convert7to8bitProcessor::_process(datamanager::IGDataManager* data,
                                       datamanager::IGDataMemoryManager* memory,
                                       graphic::MediaDefinition* media)
{
    if (!checked(L"[RAWPROCESSOR] [Convert7to8bitProcessor::process]", memory, media, true)) {
        return false;
    }
    const unsigned plane = media->width * media->height;
    unsigned char* buffer = memory->getBuffer(0);
    bool ok = true;
    for (unsigned k = 0; k < 3 && buffer != nullptr; ++k) {
        // The call stands before && ok so that a failure in one plane does not skip the later
        // ones.
        ok = expandBuffer(buffer + k * plane, plane) && ok;
    }
    return ok ? handOver(data, memory, media) : ok;
}

} // namespace nuvprn::processor::raw::gprocessor
