#pragma once

#include "gprocessor/GDProcessorIFactory.h"

namespace nuvprn::processor::raw::gprocessor {

// No processing for any chain: build answers null.
class NullProcessorFactory : public GDProcessorIFactory
{
public:
    NullProcessorFactory();
    ~NullProcessorFactory() override;
    IGDataProcessor* build(option::IGDataOptions* options, ProcessorType type) override;
};

} // namespace nuvprn::processor::raw::gprocessor
