#pragma once

#include <nuvprn/workflow/card/FaceSupervisorBuilder.h>
#include <nuvprn/workflow/document/IDocumentSupervisor.h>

namespace nuvprn::processor::raw::input {
class ResourceReaders;
}
namespace nuvprn::processor::raw::output {
class ExternalBufferAggregator;
}
namespace nuvprn::processor::raw::graphic::rectangle {
class StdLGRectManager;
}

namespace nuvprn::processor::raw::workflow::document {

// Builds the document supervisor of a family over the job's objects (none
// owned; `rectangles` is the template of every card's text rectangles), its
// cards' faces made by `faces`; null for a family it does not know.
class DocumentSupervisorFactory
{
public:
    static IDocumentSupervisor* build(option::JobOptions* options, input::ResourceReaders* readers,
                                      output::ExternalBufferAggregator* aggregator,
                                      graphic::rectangle::StdLGRectManager* rectangles,
                                      graphic::MediaDefinition* media,
                                      PrinterFamily::PrinterFamilyName family,
                                      const card::FaceSupervisorBuilder& faces);
};

} // namespace nuvprn::processor::raw::workflow::document
