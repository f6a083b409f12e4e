/*
 * Rewrites a one-bit raster with tightly packed rows as bitmap rows padded to a multiple of four
 * bytes, in the same memory manager. The dimensions come from the data manager and the expected
 * size from the media.
 */
#include "gprocessor/RasterToMonoBmpProcessor.h"

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstring>

namespace nuvprn::processor::raw::gprocessor {

RasterToMonoBmpProcessor::RasterToMonoBmpProcessor(IGDataProcessor* next) : GenericCompositeProcessor(next)
{
    logLife(L"RasterToMonoBmpProcessor", this, true);
}

RasterToMonoBmpProcessor::~RasterToMonoBmpProcessor()
{
    logLife(L"RasterToMonoBmpProcessor", this, false);
}

bool RasterToMonoBmpProcessor::_process(datamanager::IGDataManager* data,
                                        datamanager::IGDataMemoryManager* memory,
                                        graphic::MediaDefinition* media)
{
    log::InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [RasterToMonoBmpProcessor::process]");
    // Negative sizes are refused before the casts below, which would turn them into huge unsigned
    // values.
    if (data == nullptr || memory == nullptr || media == nullptr || data->getWidth() < 0 ||
        data->getHeight() < 0) {
        return false;
    }
    const unsigned size = memory->getSize();
    const auto width = static_cast<unsigned long long>(data->getWidth());
    const auto height = static_cast<unsigned long long>(data->getHeight());
    const unsigned long long padded = stride(static_cast<unsigned>(width));
    // Bits beyond the last whole byte are dropped. A width of 1300 gives 162 bytes a row and a
    // padded length of 164, so two bytes of padding.
    const unsigned long long row = width / 8;
    // The rows read must lie in the raster, and the padded raster must fit a
    // memory manager.
    if (size != media->oneBitSize || row * height > size || padded * height > 0x7FFFFFFFull) {
        return false;
    }
    // Taken before allocate, because the rows are written back into the very memory manager they
    // come from.
    unsigned char* copy = memory->getBufferCopy();
    if (copy == nullptr && size > 0) {
        return false;
    }
    bool done = memory->allocate(static_cast<int>(padded * height), 0) && row <= padded;
    if (done) {
        // Widths below 8 give a row of 0 bytes, so nothing is copied and the new rows stay at the
        // fill value 0.
        for (unsigned long long r = 0; r < height && row > 0; ++r) {
            std::memcpy(memory->getBuffer(static_cast<unsigned>(r * padded)), copy + r * row, row);
        }
    }
    // Released whether or not the allocation worked, and before the next step runs.
    alloc::Allocator::dealloc(copy);
    return done && handOver(data, memory, media);
}

} // namespace nuvprn::processor::raw::gprocessor
