#pragma once

#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/input/ResourceReaders.h>
#include <nuvprn/option/IOptionsConverter.h>
#include <nuvprn/option/JobOptions.h>
#include <nuvprn/processor/MediaGeometry.h>
#include <nuvprn/processor/PrinterFamily.h>
#include <nuvprn/workflow/document/IDocumentSupervisor.h>

#include <cups/raster.h>

#include <string>

namespace nuvprn::processor::raw {

namespace graphic {
class MediaDefinition;
namespace rectangle {
class StdLGRectManager;
}
} // namespace graphic
namespace output {
class ExternalBufferAggregator;
}

// The processor's later stages as the raw job processor builds them: option
// sets and their converter, resource readers, the card media and the
// document supervisor of a printer family. Each create or build gives a new
// object owned by the caller (media go back through destroyMedia), or null
// when the part cannot be made; the raw processor then refuses the job step.
class IRawProcessorParts
{
public:
    virtual ~IRawProcessorParts() = default;
    virtual option::JobOptions* createJobOptions() = 0;
    virtual input::ResourceReaders* createResourceReaders(PrinterFamily::PrinterFamilyName family) = 0;
    // A converter over the options bundle and the job's objects (none owned;
    // `header` may be null).
    virtual option::IOptionsConverter*
    createOptionsConverter(bundle::Bundle* options, option::JobOptions* jobOptions,
                           output::ExternalBufferAggregator* aggregator,
                           graphic::rectangle::StdLGRectManager* rectangles, cups_page_header2_t* header,
                           PrinterFamily::PrinterFamilyName family, std::string* defaultOptions,
                           input::ResourceReaders* readers) = 0;
    // Sizes `media` to the geometry, or a new media when it is null; null on
    // failure.
    virtual graphic::MediaDefinition* buildMedia(graphic::MediaDefinition* media,
                                                 const MediaGeometry& geometry) = 0;
    virtual void destroyMedia(graphic::MediaDefinition* media) = 0;
    // The document supervisor of the family over the job's objects (none
    // owned); null for a family without one.
    virtual workflow::document::IDocumentSupervisor*
    buildDocumentSupervisor(option::JobOptions* jobOptions, input::ResourceReaders* readers,
                            output::ExternalBufferAggregator* aggregator,
                            graphic::rectangle::StdLGRectManager* rectangles, graphic::MediaDefinition* media,
                            PrinterFamily::PrinterFamilyName family) = 0;
};

} // namespace nuvprn::processor::raw
