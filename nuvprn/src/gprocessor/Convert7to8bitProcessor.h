#pragma once

#include "gprocessor/GenericCompositeProcessor.h"

namespace nuvprn::processor::raw::gprocessor {

/// Expands 7-bit packed colour planes back to one byte per pixel (each value x becomes x << 1).
class Convert7to8bitProcessor : public GenericCompositeProcessor
{
public:
    Convert7to8bitProcessor();
    ~Convert7to8bitProcessor() override;
    const char* getName() override { return "Convert7to8bitProcessor"; }

    /// Expands one plane of `length` bytes in place; false (plane unchanged) when no memory.
    static bool expandBuffer(unsigned char* plane, unsigned length);

protected:
    bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media) override;
};

} // namespace nuvprn::processor::raw::gprocessor
