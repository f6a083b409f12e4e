#pragma once

#include "option/NuvGdiOptions.h"

namespace nuvprn::processor::raw::option {

// One option set (document, card or a face) of a job.
class IGDataOptions
{
public:
    virtual ~IGDataOptions() = default;
    // The value last set for the key, 0 when it was never set.
    virtual int getOption(NuvGdiOptions::Keys key) = 0;
};

} // namespace nuvprn::processor::raw::option
