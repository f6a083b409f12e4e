/*
 * Creates raw job processors and gives null for other types; the shorter build makes the parts for
 * the family and hands on to the longer one, which also takes parts supplied by the caller.
 */
#include <nuvprn/processor/JobProcessorFactory.h>

#include "processor/RawProcessor.h"
#include "processor/RawProcessorPartsFactory.h"

namespace nuvprn::processor {

IJobProcessor* JobProcessorFactory::build(PrintJobProcessorType type,
                                          raw::PrinterFamily::PrinterFamilyName family)
{
    // The parts are made before the type is checked; for a refused type the shared pointer
    // releases them.
    return build(type, family,
                 std::shared_ptr<raw::IRawProcessorParts>(raw::RawProcessorPartsFactory::build(family)));
}

IJobProcessor* JobProcessorFactory::build(PrintJobProcessorType type,
                                          raw::PrinterFamily::PrinterFamilyName family,
                                          std::shared_ptr<raw::IRawProcessorParts> parts)
{
    if (type != RAW_PROCESSOR) {
        return nullptr;
    }
    return new raw::RawProcessor(family, std::move(parts));
}

} // namespace nuvprn::processor
