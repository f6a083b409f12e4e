#pragma once

#include <nuvprn/option/JobOptions.h>
#include <nuvprn/writer/IWriter.h>

namespace nuvprn::processor::raw::graphic::rectangle {
class GRect;
}

namespace nuvprn::processor::raw::workflow::card {

// Which faces sendCard writes.
enum DuplexModeType
{
    FRONT_ONLY = 0,
    BOTH_FACES = 1,
};

// Builds one card: takes its face bitmaps, lets each face supervisor process
// them, collects the card's magnetic tracks and, when the card is complete,
// writes it once per copy into the job's sink. One card, one thread.
class ICardSupervisor
{
public:
    // Answers of newFace.
    enum CardState
    {
        FAILED = 0,      // see getCommunicationStatus
        IN_PROGRESS = 1, // the front face is processed, the back face is awaited
        SENT = 2,        // the card went to the sink
    };

    virtual ~ICardSupervisor() = default;
    // One face bitmap of the card (`faceIndex` counts the document's faces);
    // a CardState.
    virtual int newFace(writer::IWriter<unsigned char*>* writer, void* context, unsigned char* data,
                        unsigned size, unsigned width, unsigned height, int bitsPerPixel, bool lastFace,
                        unsigned faceIndex) = 0;
    // Takes the card set and hands the face sets to the face supervisors;
    // nothing for null.
    virtual void updateOptionsManager(option::JobOptions* options) = 0;
    // Takes ownership of a text rectangle of the current face; false when the
    // face has no list.
    virtual bool addRectangle(graphic::rectangle::GRect* rectangle) = 0;
    // Adds the bytes to the current face's head (persistence 0, unframed);
    // false without aggregator or when it refuses them.
    virtual bool addCommandBuffer(unsigned char* data, int size, unsigned short weight) = 0;
    // Values below 2 send the card once.
    virtual void setCopyCount(int copies) = 0;
    virtual void setIsLegacyDriver(bool legacy) = 0;
    // 29 (dye sublimation) or 30 (rewritable); any other value is ignored.
    virtual void setPrintingMode(int mode) = 0;
    // The result of the last sendCard (0 before any).
    virtual int getCommunicationStatus() = 0;
    // Stores the track ('1', '2' or '3') with its coding and a copy of the
    // data, replacing an earlier one; false for another track, null data or
    // size 0.
    virtual bool addMagTrackData(unsigned char track, unsigned char coding, unsigned char* data,
                                 unsigned size) = 0;
    // Writes the card (document head when due, card head, faces, card tail)
    // once per copy; 0, 61, or a code of a face supervisor or of the sink.
    // A failed attempt leaves the output buffer empty and the document head
    // due, unless a copy with it already went out.
    virtual int sendCard(writer::IWriter<unsigned char*>* writer, void* context, DuplexModeType mode) = 0;
};

} // namespace nuvprn::processor::raw::workflow::card
