#pragma once

#include "gprocessor/GDProcessorIFactory.h"

namespace nuvprn::processor::raw::gprocessor {

// Colour bitmaps for a monochrome use: the input chain turns them grey (RGBToGrayProcessor); no output chain.
class GrayBmpProcessorFactory : public GDProcessorIFactory
{
public:
    GrayBmpProcessorFactory();
    ~GrayBmpProcessorFactory() override;
    IGDataProcessor* build(option::IGDataOptions* options, ProcessorType type) override;
};

} // namespace nuvprn::processor::raw::gprocessor
