#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <string>

namespace interslice::com {
class IComProxy;
}

namespace nuvcore::slice {

// The inbound side of a slice: what the bus calls.
class IInSliceEntryPoint
{
public:
    virtual ~IInSliceEntryPoint() = default;
    // Runs `method` on the caller's thread with the registered in- and
    // out-object ids; may be entered by several threads at once. 0 on
    // success; 1 when not initialised or the method has no handler; other
    // values are the slice's own.
    virtual int Push(SliceMethodType method, const std::string& inObjectId,
                     const std::string& outObjectId) = 0;
    // Asks waiting work of the slice to end (shutdown).
    virtual void InterruptCommunication() = 0;
    // Brings the slice up with its view of the bus; 0 when up.
    virtual int Initialize(interslice::com::IComProxy* proxy) = 0;
};

} // namespace nuvcore::slice
