/*
 * Packs three consecutive colour planes in place, dropping the lowest bit of each byte and closing
 * the gaps. Each plane is packed inside its own slot, so plane k still starts at k times the plane
 * size, and the bytes behind the packed data keep their old contents. Output never overtakes
 * input, because each group writes at or before the place it was read from.
 */
#include "gprocessor/Convert8to7bitProcessor.h"

#include <cstdint>
#include <cstring>

namespace nuvprn::processor::raw::gprocessor {

Convert8to7bitProcessor::Convert8to7bitProcessor() : GenericCompositeProcessor(nullptr)
{
    logLife(L"Convert8to7bitProcessor", this, true);
}

Convert8to7bitProcessor::~Convert8to7bitProcessor()
{
    logLife(L"Convert8to7bitProcessor", this, false);
}

bool Convert8to7bitProcessor::reduceBuffer(unsigned char* plane, unsigned length)
{
    unsigned char lpbBuf[8];
    unsigned out = 0;
    unsigned in = 0;
    // Whole groups: seven bytes written behind the eight read, never past them. All but the last
    // whole group are packed as one 64-bit word, most significant bit first; its eighth byte lands
    // on the next group's first output byte, which that group then writes.
    const unsigned whole = length / 8;
    // With length 32 there are four whole groups: three go through this loop and the fourth
    // through the next one, which writes exactly seven bytes.
    for (unsigned g = 0; g + 1 < whole; ++g, in += 8, out += 7) {
        std::uint64_t v = 0;
        // memcpy allows any alignment, which matters for the store below because out advances by
        // seven.
        std::memcpy(&v, plane + in, 8);
        // The byte swap puts the first pixel at the top of the word on a little-endian machine.
        // The mask removes the bits that the shift carried over from neighbouring bytes.
        v = (__builtin_bswap64(v) >> 1) & 0x7F7F7F7F7F7F7F7Full;
        // Neighbours are joined in three rounds: 7 + 7 bits make 14 in each 16-bit lane, then 28
        // in each 32-bit lane, then 56 in the whole word.
        v = ((v & 0x7F007F007F007F00ull) >> 1) | (v & 0x007F007F007F007Full);
        v = ((v & 0x3FFF00003FFF0000ull) >> 2) | (v & 0x00003FFF00003FFFull);
        v = ((v & 0x0FFFFFFF00000000ull) >> 4) | (v & 0x000000000FFFFFFFull);
        // The 56 bits move to the top, so after the swap the seven packed bytes come first in
        // memory, followed by a zero byte.
        v = __builtin_bswap64(v << 8);
        std::memcpy(plane + out, &v, 8);
    }
    for (; in + 8 <= length; in += 8, out += 7) {
        for (unsigned k = 0; k < 8; ++k) {
            // All eight values are read before any is written, since input and output overlap; in
            // the first group they start at the same byte.
            lpbBuf[k] = static_cast<unsigned char>(plane[in + k] >> 1);
        }
        // Input bytes 0x02 and 0x80 become the values 1 and 0x40, and the first packed byte is 2 |
        // 1 = 0x03.
        plane[out] = static_cast<unsigned char>(lpbBuf[0] << 1 | lpbBuf[1] >> 6);
        plane[out + 1] = static_cast<unsigned char>(lpbBuf[1] << 2 | lpbBuf[2] >> 5);
        plane[out + 2] = static_cast<unsigned char>(lpbBuf[2] << 3 | lpbBuf[3] >> 4);
        plane[out + 3] = static_cast<unsigned char>(lpbBuf[3] << 4 | lpbBuf[4] >> 3);
        plane[out + 4] = static_cast<unsigned char>(lpbBuf[4] << 5 | lpbBuf[5] >> 2);
        plane[out + 5] = static_cast<unsigned char>(lpbBuf[5] << 6 | lpbBuf[6] >> 1);
        plane[out + 6] = static_cast<unsigned char>(lpbBuf[6] << 7 | lpbBuf[7]);
    }
    // Runs at most once, for the one to seven pixels left over; the absent values are packed as
    // zero.
    for (; in < length; in += 8) {
        for (unsigned k = 0; k < 8; ++k) {
            lpbBuf[k] = in + k < length ? static_cast<unsigned char>(plane[in + k] >> 1) : 0;
        }
        const unsigned char packed[7] = {
            static_cast<unsigned char>(lpbBuf[0] << 1 | lpbBuf[1] >> 6),
            static_cast<unsigned char>(lpbBuf[1] << 2 | lpbBuf[2] >> 5),
            static_cast<unsigned char>(lpbBuf[2] << 3 | lpbBuf[3] >> 4),
            static_cast<unsigned char>(lpbBuf[3] << 4 | lpbBuf[4] >> 3),
            static_cast<unsigned char>(lpbBuf[4] << 5 | lpbBuf[5] >> 2),
            static_cast<unsigned char>(lpbBuf[5] << 6 | lpbBuf[6] >> 1),
            static_cast<unsigned char>(lpbBuf[6] << 7 | lpbBuf[7]),
        };
        // A short last group is cut at the end of the plane.
        for (unsigned k = 0; k < 7 && out < length; ++k) {
            plane[out++] = packed[k];
        }
    }
    return true;
}

bool Convert8to7bitProcessor::_process(datamanager::IGDataManager* data,
                                       datamanager::IGDataMemoryManager* memory,
                                       graphic::MediaDefinition* media)
{
    if (!checked(L"[RAWPROCESSOR] [Convert8to7bitProcessor::process]", memory, media, true)) {
        return false;
    }
    const unsigned plane = media->width * media->height;
    unsigned char* buffer = memory->getBuffer(0);
    bool ok = true;
    for (unsigned k = 0; k < 3 && buffer != nullptr; ++k) {
        ok = reduceBuffer(buffer + k * plane, plane) && ok;
    }
    return ok ? handOver(data, memory, media) : ok;
}

} // namespace nuvprn::processor::raw::gprocessor
