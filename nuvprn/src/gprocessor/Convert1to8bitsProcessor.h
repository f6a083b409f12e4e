#pragma once

#include "gprocessor/GenericCompositeProcessor.h"

namespace nuvprn::processor::raw::gprocessor {

/// Widens a one-bit panel (rows of whole 32-bit words, most significant bit first) to one byte per
/// pixel, 0xFF for a set bit, rows of exactly the width.
class Convert1to8bitsProcessor : public GenericCompositeProcessor
{
public:
    explicit Convert1to8bitsProcessor(IGDataProcessor* next);
    ~Convert1to8bitsProcessor() override;
    const char* getName() override { return "Convert1to8bitsProcessor"; }

protected:
    bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media) override;
};

} // namespace nuvprn::processor::raw::gprocessor
