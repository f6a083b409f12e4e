#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <string>

namespace nuvcore::slice {

// The outbound side of a slice: its calls towards other slices.
class IOutSliceEntryPoint
{
public:
    virtual ~IOutSliceEntryPoint() = default;
    // Forwards to the bus view received at Initialize; 1 when there is none.
    virtual int Push(const std::string& sliceName, SliceMethodType method, const std::string& inObjectId,
                     const std::string& outObjectId) = 0;
};

} // namespace nuvcore::slice
