/*
 * Makes the objects a raw print job works with and hands them out without keeping their pointers.
 * Two things stay here between calls: the face builder, passed on to the document supervisor
 * factory, and the Montaro command kit, lent to the options converter by address. That converter
 * therefore must not use the kit after this object is gone. Media can also be resized in place
 * instead of created.
 */
#include "processor/RawProcessorParts.h"

#include "graphic/MediaDefinition.h"
#include "option/OptionsConverter.h"
#include "workflow/document/DocumentSupervisorFactory.h"

namespace nuvprn::processor::raw {

RawProcessorParts::RawProcessorParts(workflow::card::FaceSupervisorBuilder faces) : faces_(std::move(faces))
{
}

option::JobOptions* RawProcessorParts::createJobOptions()
{
    return new option::JobOptions();
}

input::ResourceReaders* RawProcessorParts::createResourceReaders(PrinterFamily::PrinterFamilyName family)
{
    return new input::ResourceReaders(family);
}

option::IOptionsConverter* RawProcessorParts::createOptionsConverter(
    bundle::Bundle* options, option::JobOptions* jobOptions, output::ExternalBufferAggregator* aggregator,
    graphic::rectangle::StdLGRectManager* rectangles, cups_page_header2_t* header,
    PrinterFamily::PrinterFamilyName family, std::string* defaultOptions, input::ResourceReaders* readers)
{
    // The converters reach the Montaro commands only for that family's
    // magnetic tracks and no-transfer areas.
    return new option::OptionsConverter(options, jobOptions, aggregator, rectangles, header, family,
                                        defaultOptions, readers,
                                        family == PrinterFamily::MONTARO_FAMILY ? &montaro_ : nullptr);
}

// With no media a new object is made; otherwise the given one gets the new resolution and is
// returned, so pointers already held to it stay valid.
graphic::MediaDefinition* RawProcessorParts::buildMedia(graphic::MediaDefinition* media,
                                                        const MediaGeometry& geometry)
{
    if (media == nullptr) {
        media = new graphic::MediaDefinition();
    }
    media->setResolution(geometry.dpiX, geometry.dpiY, geometry.cardWidth, geometry.cardHeight);
    return media;
}

// Counterpart of buildMedia, which allocates with new; a null pointer is accepted, as delete
// ignores it.
void RawProcessorParts::destroyMedia(graphic::MediaDefinition* media)
{
    delete media;
}

workflow::document::IDocumentSupervisor* RawProcessorParts::buildDocumentSupervisor(
    option::JobOptions* jobOptions, input::ResourceReaders* readers,
    output::ExternalBufferAggregator* aggregator, graphic::rectangle::StdLGRectManager* rectangles,
    graphic::MediaDefinition* media, PrinterFamily::PrinterFamilyName family)
{
    return workflow::document::DocumentSupervisorFactory::build(jobOptions, readers, aggregator, rectangles,
                                                                media, family, faces_);
}

} // namespace nuvprn::processor::raw
