#pragma once

#include "gprocessor/GDProcessorIFactory.h"

namespace nuvprn::processor::raw::gprocessor {

/// Monochrome panels of the retransfer family: the output chain widens one bit to one byte.
class CR80MonochromeProcessorFactory : public GDProcessorIFactory
{
public:
    CR80MonochromeProcessorFactory();
    ~CR80MonochromeProcessorFactory() override;
    /// A Convert1to8bitsProcessor for the output chain, null otherwise.
    IGDataProcessor* build(option::IGDataOptions* options, ProcessorType type) override;
};

} // namespace nuvprn::processor::raw::gprocessor
