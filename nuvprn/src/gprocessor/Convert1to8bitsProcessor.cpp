/*
 * Replaces a one-bit panel in the memory manager by one with a byte per pixel, then hands it to
 * the next step. The wider rows are first built in a separate buffer, because the source bits are
 * still being read from the manager's own memory.
 */
#include "gprocessor/Convert1to8bitsProcessor.h"

#include <cstring>

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

Convert1to8bitsProcessor::Convert1to8bitsProcessor(IGDataProcessor* next) : GenericCompositeProcessor(next)
{
    logLife(L"Convert1to8bitsProcessor", this, true);
}

Convert1to8bitsProcessor::~Convert1to8bitsProcessor()
{
    logLife(L"Convert1to8bitsProcessor", this, false);
}

bool Convert1to8bitsProcessor::_process(datamanager::IGDataManager* data,
                                        datamanager::IGDataMemoryManager* memory,
                                        graphic::MediaDefinition* media)
{
    if (!checked(L"[RAWPROCESSOR] [Convert1to8bitsProcessor::process]", memory, media, false)) {
        return false;
    }
    const unsigned long w = media->width;
    const unsigned long h = media->height;
    // Rows are padded to whole 32-bit words: a width of 1000 gives 1031 / 32 = 32 words, or 128
    // bytes, of which 125 carry pixels.
    const unsigned long sourceRow = (w + 31) / 32 * 4;
    const unsigned long outputSize = w * h;
    // The one-bit rows must all lie in the buffer, and the output must fit the memory manager.
    if (w == 0 || h == 0 || sourceRow * h > memory->getSize() || outputSize > 0xFFFFFFFFul) {
        return false;
    }
    unsigned char* output = alloc::Allocator::alloc(static_cast<unsigned>(outputSize));
    if (output == nullptr) {
        return false;
    }
    const unsigned char* source = memory->getBuffer(0);
    for (unsigned long r = 0; r < h; ++r) {
        const unsigned char* in = source + r * sourceRow;
        unsigned char* out = output + r * w;
        for (unsigned long x = 0; x < w; ++x) {
            // x >> 3 picks the byte and 7 - (x & 7) the bit, counted from the top. For x = 10 that
            // is bit 5 of byte 1, so a byte of 0x20 there yields 0xFF.
            out[x] = (in[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFF : 0x00;
        }
    }
    // The memory manager takes its own copy, so that the widened panel is owned and freed with it.
    const bool stored = memory->allocate(static_cast<int>(outputSize), 0) &&
                        (std::memcpy(memory->getBuffer(0), output, outputSize), true);
    // Reached whether or not the manager could allocate, so the temporary buffer is released on
    // both paths.
    alloc::Allocator::dealloc(output);
    if (!stored) {
        return false;
    }
    return handOver(data, memory, media);
}

} // namespace nuvprn::processor::raw::gprocessor
