#pragma once

#include "gprocessor/GenericCompositeProcessor.h"

namespace nuvprn::processor::raw::gprocessor {

// Lays a packed one-bit raster (width / 8 bytes a row) out in bitmap rows
// padded to four bytes; the padding is 0.
class RasterToMonoBmpProcessor : public GenericCompositeProcessor
{
public:
    explicit RasterToMonoBmpProcessor(IGDataProcessor* next = nullptr);
    ~RasterToMonoBmpProcessor() override;
    const char* getName() override { return "RasterToMonoBmpProcessor"; }

    // The padded row length of a width: ((width + 31) / 8) down to a multiple
    // of 4.
    static unsigned stride(unsigned width) { return (width + 31) / 8 / 4 * 4; }

protected:
    // False for a missing argument, a memory that is not the media's one-bit
    // raster or is too small for the manager's rows, or a failed allocation.
    bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media) override;
};

} // namespace nuvprn::processor::raw::gprocessor
