#pragma once

#include <nuvprn/option/GDataOptions.h>

namespace nuvprn::processor::raw::option {

// The four option sets of a print job: document, card, front face, back
// face. Created with the object, owned and deleted by it.
class JobOptions
{
public:
    JobOptions();
    virtual ~JobOptions();
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    virtual IGDataOptions* getDocumentOptions() { return document_; }
    virtual IGDataOptions* getCardOptions() { return card_; }
    virtual IGDataOptions* getFrontFaceOptions() { return front_; }
    virtual IGDataOptions* getBackFaceOptions() { return back_; }

    // Empties the four sets.
    virtual void cleanUp();
    // Sets the key in the front and the back set (each when present); true
    // when both were set.
    bool setBothFacesOptions(NuvGdiOptions::Keys key, int value);

private:
    GDataOptions* document_;
    GDataOptions* card_;
    GDataOptions* front_;
    GDataOptions* back_;
};

} // namespace nuvprn::processor::raw::option
