#pragma once

#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/writer/IWriter.h>

#include <string>

namespace nuvprn::processor {

// One print job of the processor: fed with the job's bundles (page header,
// resources, options, then per face a bitmap with its tracks, passthrough
// data and rectangles), it writes the printer command stream into the writer;
// destroying it ends the document. The bundles stay the caller's and must
// live until the processor is destroyed. Every operation answers 0 on
// success, 1 for a refused argument, 61 for a face that cannot be processed
// (or the document supervisor's own code). One thread at a time.
class IJobProcessor
{
public:
    virtual ~IJobProcessor() = default;
    virtual int initialize(writer::IWriter<unsigned char*>* writer) = 0;
    virtual int processNewFace() = 0;
    virtual int setOptions(bundle::Bundle* bundle) = 0;
    virtual int setDefaultOptions(std::string* text) = 0;
    virtual int setBitmap(bundle::Bundle* bundle) = 0;
    virtual int setOverlay(bundle::Bundle* bundle) = 0;
    virtual int setBlack(bundle::Bundle* bundle) = 0;
    virtual int setSilver(bundle::Bundle* bundle) = 0;
    virtual int setUv(bundle::Bundle* bundle) = 0;
    virtual int addMagneticData(bundle::Bundle* bundle) = 0;
    virtual int addPassthroughData(bundle::Bundle* bundle) = 0;
    virtual int addTextRectangle(bundle::Bundle* bundle) = 0;
    virtual int setPublicDevMode(bundle::Bundle* bundle) = 0;
    virtual int setColorProfile(bundle::Bundle* bundle) = 0;
    // The cards the job has written whole into the writer so far, the
    // writer having taken every byte of them (a duplex card goes with its
    // back face; each card with its copies).
    virtual unsigned cardsSent() const { return 0; }
    // The cards of the job that earlier runs printed (this run begins at the
    // job's card `cards` + 1), told before the first options. The magnetic
    // tracks of the options go with the job's first card and with each card
    // marked as a copy of it, wherever a run begins.
    virtual void setCardsBefore(unsigned cards) { (void)cards; }
    // The card being built (that of the next face) is a copy of the job's
    // first card: it carries the tracks of the options too.
    virtual void markCopyOfFirstCard() {}
};

} // namespace nuvprn::processor
