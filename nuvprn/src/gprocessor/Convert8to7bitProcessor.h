#pragma once

#include "gprocessor/GenericCompositeProcessor.h"

namespace nuvprn::processor::raw::gprocessor {

/// Packs each colour plane to 7 bits per pixel (eight values in seven bytes, most significant bit
/// first), in place; the packed data never reaches past the plane.
class Convert8to7bitProcessor : public GenericCompositeProcessor
{
public:
    Convert8to7bitProcessor();
    ~Convert8to7bitProcessor() override;
    const char* getName() override { return "Convert8to7bitProcessor"; }

    /// Packs one plane of `length` bytes in place; always true.
    static bool reduceBuffer(unsigned char* plane, unsigned length);

protected:
    bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media) override;
};

} // namespace nuvprn::processor::raw::gprocessor
