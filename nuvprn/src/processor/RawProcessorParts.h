#pragma once

#include "montaro/MontaroCommands.h"
#include <nuvprn/processor/IRawProcessorParts.h>
#include <nuvprn/workflow/card/FaceSupervisorBuilder.h>

namespace nuvprn::processor::raw {

// The processor's own stages: the job's option sets and resource readers, the
// options converter (with the Montaro command kit), the card media and the
// family's document supervisor, whose cards make their faces with the given
// builder. Holds no job state beyond the command kit it lends the converters.
class RawProcessorParts : public IRawProcessorParts
{
public:
    explicit RawProcessorParts(workflow::card::FaceSupervisorBuilder faces);

    option::JobOptions* createJobOptions() override;
    input::ResourceReaders* createResourceReaders(PrinterFamily::PrinterFamilyName family) override;
    option::IOptionsConverter* createOptionsConverter(bundle::Bundle* options, option::JobOptions* jobOptions,
                                                      output::ExternalBufferAggregator* aggregator,
                                                      graphic::rectangle::StdLGRectManager* rectangles,
                                                      cups_page_header2_t* header,
                                                      PrinterFamily::PrinterFamilyName family,
                                                      std::string* defaultOptions,
                                                      input::ResourceReaders* readers) override;
    graphic::MediaDefinition* buildMedia(graphic::MediaDefinition* media,
                                         const MediaGeometry& geometry) override;
    void destroyMedia(graphic::MediaDefinition* media) override;
    workflow::document::IDocumentSupervisor*
    buildDocumentSupervisor(option::JobOptions* jobOptions, input::ResourceReaders* readers,
                            output::ExternalBufferAggregator* aggregator,
                            graphic::rectangle::StdLGRectManager* rectangles, graphic::MediaDefinition* media,
                            PrinterFamily::PrinterFamilyName family) override;

private:
    workflow::card::FaceSupervisorBuilder faces_;
    montaro::MontaroCommands montaro_;
};

} // namespace nuvprn::processor::raw
