#pragma once

#include <nuvprn/option/JobOptions.h>
#include <nuvprn/type/PrintingTagsType.h>
#include <nuvprn/writer/IWriter.h>

namespace nuvprn::processor::raw::graphic::rectangle {
class GRect;
}

namespace nuvprn::processor::raw::workflow::document {

// Writes one print document of a printer family: takes its faces one by one
// and sends each completed card to the writer.
class IDocumentSupervisor
{
public:
    // 0 when the face was taken, 61 without a card supervisor, or the card
    // supervisor's own non-zero code.
    virtual int newFace(writer::IWriter<unsigned char*>* writer, void* context, unsigned char* pixels,
                        unsigned length, unsigned width, unsigned height, int bitsPerPixel, bool flag) = 0;
    // Uses the job options again after a new conversion.
    virtual void updateOptionsManager(option::JobOptions* options) = 0;
    // Takes the rectangle into the current face's list; true when added.
    virtual bool addRectangle(graphic::rectangle::GRect* rectangle) = 0;
    // Adds the bytes to one of the eight command locations (persistence 0,
    // unframed); false without aggregator or when the location refuses them.
    virtual bool addCommandBuffer(type::PrintingTagsType location, unsigned char* data, int size,
                                  unsigned short weight) = 0;
    // Writes what remains of the document; true on success.
    virtual bool endDoc(writer::IWriter<unsigned char*>* writer) = 0;
    virtual void setCopyCount(int copies) = 0;
    // Records a track ('1', '2' or '3') of the current card; false otherwise.
    virtual bool addMagTrackData(unsigned char track, unsigned char* data, unsigned length) = 0;
    // The legacy driver's command layout for the cards to come.
    virtual void setIsLegacyDriver(bool legacy) = 0;
    // The cards sent whole to the writer so far (a duplex card with its
    // back), each with its copies.
    virtual unsigned cardsSent() const { return 0; }
    // The cards of the job that earlier runs printed, told once the
    // supervisor is built and before its first face: the document begins at
    // the job's card `cards` + 1. The magnetic tracks of the options go with
    // the job's first card, so with this document's first card only when
    // `cards` is 0.
    virtual void setCardsBefore(unsigned cards) { (void)cards; }
    // The card being built is a copy of the job's first card: it carries the
    // tracks of the options too.
    virtual void markCopyOfFirstCard() {}
    virtual ~IDocumentSupervisor() = default;
};

} // namespace nuvprn::processor::raw::workflow::document
