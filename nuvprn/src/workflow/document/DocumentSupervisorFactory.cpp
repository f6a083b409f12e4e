/*
 * Picks the concrete document supervisor from the printer family and hands it the job's objects,
 * logging one debug line first. The result comes from a plain new, so the caller has to delete it,
 * and has to test it for null before use.
 */
#include "workflow/document/DocumentSupervisorFactory.h"

#include "workflow/document/DocumentSupervisor.h"
#include "workflow/document/MtarDocumentSupervisor.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::workflow::document {

IDocumentSupervisor* DocumentSupervisorFactory::build(option::JobOptions* options,
                                                      input::ResourceReaders* readers,
                                                      output::ExternalBufferAggregator* aggregator,
                                                      graphic::rectangle::StdLGRectManager* rectangles,
                                                      graphic::MediaDefinition* media,
                                                      PrinterFamily::PrinterFamilyName family,
                                                      const card::FaceSupervisorBuilder& faces)
{
    log::InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [DocumentSupervisorFactory:build]");
    switch (family) {
    case PrinterFamily::STANDARD_FAMILY:
        // The constructor takes the builder by value, so the caller's `faces` is copied and can
        // serve for another build.
        return new DocumentSupervisor(options, readers, aggregator, rectangles, media,
                                      PrinterFamily::STANDARD_FAMILY, faces);
    case PrinterFamily::MONTARO_FAMILY:
        // No family is passed here because this constructor sets family_ itself.
        return new MtarDocumentSupervisor(options, readers, aggregator, rectangles, media, faces);
    default:
        return nullptr;
    }
}

} // namespace nuvprn::processor::raw::workflow::document
