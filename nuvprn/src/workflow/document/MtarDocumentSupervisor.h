#pragma once

#include "montaro/MtarCommand.h"
#include "workflow/document/AbstractDocumentSupervisor.h"

namespace nuvprn::processor::raw::workflow::document {

// The document supervisor of the Montaro family: line-feed-terminated
// declarations ("D,CARD_BEGIN") and binary blocks ("B,<n>," and a Montaro
// binary command) that name the structure of the document. It has no legacy
// layout.
class MtarDocumentSupervisor : public AbstractDocumentSupervisor
{
public:
    MtarDocumentSupervisor(option::JobOptions* options, input::ResourceReaders* readers,
                           output::ExternalBufferAggregator* aggregator,
                           graphic::rectangle::StdLGRectManager* rectangles, graphic::MediaDefinition* media,
                           card::FaceSupervisorBuilder faces);
    ~MtarDocumentSupervisor() override;

    bool fillDocAggregators() override;
    bool fillCardAggregators() override;
    bool fillFrontFaceAggregators() override;
    bool fillBackFaceAggregators() override;

private:
    // "<text>" and a line feed.
    bool addDeclaration(int location, unsigned short weight, const char* text);
    // The block of a command: "B,<length>," at weight + 1, then the command
    // and its line feed at `weight`.
    bool addBlock(int location, unsigned short weight, montaro::MtarCommand::Tag tag);
    bool duplex() const;
};

} // namespace nuvprn::processor::raw::workflow::document
