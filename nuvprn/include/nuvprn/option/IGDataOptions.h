#pragma once

#include <nuvprn/option/NuvGdiOptions.h>

namespace nuvprn::processor::raw::option {

// One option set: integer values by key; a key never set reads 0. Not shared
// between threads.
class IGDataOptions
{
public:
    // Frees every entry; the set is empty afterwards.
    virtual void cleanUp() = 0;
    // Stores the value, replacing the key's earlier one; true.
    virtual bool setOption(NuvGdiOptions::Keys key, int value) = 0;
    // The key's value, 0 when it was never set.
    virtual int getOption(NuvGdiOptions::Keys key) = 0;
    // Removes the key's entry; nothing when absent.
    virtual void removeOption(NuvGdiOptions::Keys key) = 0;
    // A new set with a copy of every entry, in order; owned by the caller.
    virtual IGDataOptions* clone() = 0;
    virtual ~IGDataOptions() = default;
};

} // namespace nuvprn::processor::raw::option
