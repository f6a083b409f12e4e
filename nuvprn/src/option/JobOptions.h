#pragma once

#include "option/IGDataOptions.h"

namespace nuvprn::processor::raw::option {

// The four option sets of a job (document, card, front face, back face),
// owned by the job options; any may be missing.
class JobOptions
{
public:
    virtual ~JobOptions() = default;
    // Empties all four sets.
    virtual void cleanUp() = 0;
    virtual IGDataOptions* getDocumentOptions() = 0;
    virtual IGDataOptions* getCardOptions() = 0;
    virtual IGDataOptions* getFrontFaceOptions() = 0;
    virtual IGDataOptions* getBackFaceOptions() = 0;
};

} // namespace nuvprn::processor::raw::option
