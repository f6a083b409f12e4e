/*
 * Supplies the chain for monochrome panels, which consists of one widening step on the output
 * side. The options play no part in the choice, and the lifetime of the factory and the allocation
 * of the step are logged.
 */
#include "gprocessor/CR80MonochromeProcessorFactory.h"

#include "gprocessor/Convert1to8bitsProcessor.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

CR80MonochromeProcessorFactory::CR80MonochromeProcessorFactory()
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [CR80MonochromeProcessorFactory::CR80MonochromeProcessorFactory] [Object "
        L"LifeLine] [+CR80MonochromeProcessorFactory (%lx)]",
        reinterpret_cast<unsigned long>(this));
}

CR80MonochromeProcessorFactory::~CR80MonochromeProcessorFactory()
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [CR80MonochromeProcessorFactory::~CR80MonochromeProcessorFactory] [Object "
        L"LifeLine] [-CR80MonochromeProcessorFactory (%lx)]",
        reinterpret_cast<unsigned long>(this));
}

IGDataProcessor* CR80MonochromeProcessorFactory::build(option::IGDataOptions*, ProcessorType type)
{
    if (type != OUTPUT_CHAIN) {
        return nullptr;
    }
    // The null argument means no step follows, so the widened bytes are the final result of this
    // chain. The factory keeps no pointer to the step, so the caller has to delete it.
    auto* processor = new Convert1to8bitsProcessor(nullptr);
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [CR80MonochromeProcessorFactory::Convert1to8bitsProcessor] [MEM] [ALLOC - "
        L"NEW Convert1to8bitsProcessor \tPTR: %lx]",
        reinterpret_cast<unsigned long>(processor));
    return processor;
}

} // namespace nuvprn::processor::raw::gprocessor
