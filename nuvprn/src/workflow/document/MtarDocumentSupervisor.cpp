/*
 * Describes a Montaro document as weighted text lines and binary blocks placed in the head and
 * tail locations of the document, the card and its faces. Within a location the higher weight
 * comes first, so the numbers in the fill methods are the print order and a new entry must take a
 * weight between its neighbours. The fill methods join their results with &=, which does not
 * short-circuit: after a failure the remaining entries are still added and the method returns
 * false.
 */
#include "workflow/document/MtarDocumentSupervisor.h"

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::workflow::document {

using log::InternalLog;
using log::logPtr;
using montaro::MtarCommand;

MtarDocumentSupervisor::MtarDocumentSupervisor(option::JobOptions* options, input::ResourceReaders* readers,
                                               output::ExternalBufferAggregator* aggregator,
                                               graphic::rectangle::StdLGRectManager* rectangles,
                                               graphic::MediaDefinition* media,
                                               card::FaceSupervisorBuilder faces)
    : AbstractDocumentSupervisor(options, readers, aggregator, rectangles, media, std::move(faces))
{
    className_ = L"MtarDocumentSupervisor";
    family_ = PrinterFamily::MONTARO_FAMILY;
    InternalLog::print(
        log::TRACE,
        L"[RAWPROCESSOR] [%ls::%ls] [Object LifeLine] [+%ls (%lx) \tDependancy: JobOptions(%lx), "
        L"ExternalBufferAggregator(%lx), ResourceReaders(%lx), "
        L"StdLGRectManager(%lx),graphic::MediaDefinition(%lx)]",
        className_, className_, className_, logPtr(this), logPtr(options), logPtr(aggregator),
        logPtr(readers), logPtr(rectangles), logPtr(media));
    // className_ is set before this point because addBlock prints it in its error message. Virtual
    // calls reach this class's overrides only from this constructor on; during the base
    // constructor they would not.
    fillAggregators();
    createCard();
}

MtarDocumentSupervisor::~MtarDocumentSupervisor() = default;

bool MtarDocumentSupervisor::addDeclaration(int location, unsigned short weight, const char* text)
{
    return addFormatted(location, weight, "%s%c", text, 10);
}

bool MtarDocumentSupervisor::addBlock(int location, unsigned short weight, MtarCommand::Tag tag)
{
    unsigned char lineFeed = 0x0A;
    unsigned char* command = nullptr;
    int length = 0;
    MtarCommand::getCommand(&command, &length, tag, &lineFeed, 1);
    if (command == nullptr || length < 1) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [%ls::fillAggregators] [ERROR - no command of tag %d]",
                           className_, static_cast<int>(tag));
        return false;
    }
    // The announced length leaves out the trailing line feed: a command of 9 bytes with its line
    // feed gives "B,8,". The prefix takes weight + 1, so that weight must stay free in the
    // location; if the prefix fails, the command is not added.
    const bool ok = addFormatted(location, static_cast<unsigned short>(weight + 1), "B,%d,", length - 1) &&
                    add(location, weight, command, static_cast<unsigned>(length));
    alloc::Allocator::dealloc(command);
    return ok;
}

bool MtarDocumentSupervisor::duplex() const
{
    return option(cardOptions(), option::NuvGdiOptions::DUPLEX) != 0;
}

bool MtarDocumentSupervisor::fillDocAggregators()
{
    constexpr int head = type::DOCUMENT_HEAD;
    bool ok = addDeclaration(head, 32536, "D,HEADER_BEGIN");
    ok &= addDeclaration(head, 20000, "D,HEADER_END");
    ok &= addDeclaration(head, 15000, "D,DOC_BEGIN");
    if (duplex()) {
        ok &= addDeclaration(head, 10000, "D,DUPLEX");
    }
    ok &= addDeclaration(type::DOCUMENT_TAIL, 1000, "D,DOC_END");
    return ok;
}

bool MtarDocumentSupervisor::fillCardAggregators()
{
    bool ok = addDeclaration(type::CARD_HEAD, 20000, "D,CARD_BEGIN");
    ok &= addBlock(type::CARD_HEAD, 15000, MtarCommand::RESET);
    // The prefix lands at 1101 and the command at 1100, both still ahead of CARD_END at 1000.
    ok &= addBlock(type::CARD_TAIL, 1100, MtarCommand::START_PRINT);
    ok &= addDeclaration(type::CARD_TAIL, 1000, "D,CARD_END");
    return ok;
}

bool MtarDocumentSupervisor::fillFrontFaceAggregators()
{
    bool ok = addDeclaration(type::FRONT_FACE_HEAD, 20000, "D,FACE_BEGIN");
    // A two-sided card gets a flip and then a print start in the front tail, besides the print
    // start of the card tail. A one-sided card has only the latter.
    if (duplex()) {
        ok &= addBlock(type::FRONT_FACE_TAIL, 15000, MtarCommand::FLIP);
        ok &= addBlock(type::FRONT_FACE_TAIL, 10000, MtarCommand::START_PRINT);
    }
    ok &= addDeclaration(type::FRONT_FACE_TAIL, 1000, "D,FACE_END");
    return ok;
}

bool MtarDocumentSupervisor::fillBackFaceAggregators()
{
    bool ok = addDeclaration(type::BACK_FACE_HEAD, 20000, "D,FACE_BEGIN");
    ok &= addDeclaration(type::BACK_FACE_TAIL, 1000, "D,FACE_END");
    return ok;
}

} // namespace nuvprn::processor::raw::workflow::document
