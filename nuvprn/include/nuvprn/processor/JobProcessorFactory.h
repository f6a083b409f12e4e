#pragma once

#include <nuvprn/processor/IJobProcessor.h>
#include <nuvprn/processor/IRawProcessorParts.h>
#include <nuvprn/processor/PrinterFamily.h>

#include <memory>

namespace nuvprn::processor {

// Builds the processor of one print job.
class JobProcessorFactory
{
public:
    enum PrintJobProcessorType
    {
        RAW_PROCESSOR = 0,
    };
    // A new raw processor of the family over the library's own stages
    // (raw::RawProcessorPartsFactory), owned by the caller; null for another
    // kind.
    static IJobProcessor* build(PrintJobProcessorType type, raw::PrinterFamily::PrinterFamilyName family);
    // The same over the given stages (shared by the processors built on them).
    static IJobProcessor* build(PrintJobProcessorType type, raw::PrinterFamily::PrinterFamilyName family,
                                std::shared_ptr<raw::IRawProcessorParts> parts);
};

} // namespace nuvprn::processor
