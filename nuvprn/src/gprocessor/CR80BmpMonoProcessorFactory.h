#pragma once

#include "gprocessor/GDProcessorIFactory.h"

namespace nuvprn::processor::raw::gprocessor {

// One-bit bitmaps: the output chain pads the rows (RasterToMonoBmpProcessor); no input chain.
class CR80BmpMonoProcessorFactory : public GDProcessorIFactory
{
public:
    CR80BmpMonoProcessorFactory();
    ~CR80BmpMonoProcessorFactory() override;
    IGDataProcessor* build(option::IGDataOptions* options, ProcessorType type) override;
};

} // namespace nuvprn::processor::raw::gprocessor
