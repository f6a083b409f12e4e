#pragma once

// Whole print files of the print-data processor, the streams the language
// monitors read: written through the processor's job path into a sink.

#include "processor/JobBundles.h"
#include "workflow/RecordingFaces.h"

#include <nuvprn/processor/JobProcessorFactory.h>

#include <memory>
#include <string>

namespace monitortest {

// One duplex card of the family; empty when the processor refuses the job.
inline std::string duplexStream(nuvprn::processor::raw::PrinterFamily::PrinterFamilyName family,
                                unsigned width, unsigned height)
{
    using nuvprn::processor::JobProcessorFactory;
    nuvprn::test::RecordingSink sink;
    nuvprn::test::JobBundles job;
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor(
        JobProcessorFactory::build(JobProcessorFactory::RAW_PROCESSOR, family));
    if (!processor || processor->initialize(&sink) != 0)
        return {};
    if (processor->setOptions(job.options({{"GRibbonType", "RC_YMCKO"}, {"GDuplexMode", "DUPLEX_CC"}})) != 0)
        return {};
    for (int face = 0; face < 2; ++face) {
        if (processor->setBitmap(job.face(width, height)) != 0 || processor->processNewFace() != 0)
            return {};
    }
    processor.reset();
    return sink.all();
}

inline std::string standardDuplexStream()
{
    return duplexStream(nuvprn::processor::raw::PrinterFamily::STANDARD_FAMILY, 1016, 648);
}

inline std::string montaroDuplexStream()
{
    return duplexStream(nuvprn::processor::raw::PrinterFamily::MONTARO_FAMILY, 1024, 650);
}

} // namespace monitortest
