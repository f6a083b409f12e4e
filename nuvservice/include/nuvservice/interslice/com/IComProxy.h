#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <string>

namespace interslice::com {

// The only view of the inter-slice bus a slice receives.
class IComProxy
{
public:
    virtual ~IComProxy() = default;
    // Calls `method` of the slice registered as `sliceName` on the caller's
    // thread, with the ids of the in- and out-objects registered by the
    // caller. Blocks until the callee returns; answers its result, or 1 when
    // the bus is not initialised or no slice has that name.
    virtual int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                     const std::string& inObjectId, const std::string& outObjectId) = 0;
};

} // namespace interslice::com
