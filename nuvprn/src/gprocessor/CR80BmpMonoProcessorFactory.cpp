/*
 * Supplies a single row-padding step for the output chain and null for any other chain type; the
 * options are ignored and the caller owns the result.
 */
#include "gprocessor/CR80BmpMonoProcessorFactory.h"

#include "gprocessor/RasterToMonoBmpProcessor.h"
#include "log/LifeLine.h"

namespace nuvprn::processor::raw::gprocessor {

CR80BmpMonoProcessorFactory::CR80BmpMonoProcessorFactory()
{
    log::LifeLine::construct(L"CR80BmpMonoProcessorFactory", this);
}

CR80BmpMonoProcessorFactory::~CR80BmpMonoProcessorFactory()
{
    log::LifeLine::destruct(L"CR80BmpMonoProcessorFactory", this);
}

IGDataProcessor* CR80BmpMonoProcessorFactory::build(option::IGDataOptions*, ProcessorType type)
{
    return type == OUTPUT_CHAIN ? new RasterToMonoBmpProcessor() : nullptr;
}

} // namespace nuvprn::processor::raw::gprocessor
