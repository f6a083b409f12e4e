#pragma once

#include <string>

namespace nuvcore::slice {
class IInSliceEntryPoint;
}

namespace interslice::com {

// The administration view of the bus: the service application registers and
// removes the slices' entry points (which it owns) under their names.
class IAdminInSliceComListManager
{
public:
    virtual ~IAdminInSliceComListManager() = default;
    // 1 when not initialised or the name is taken (the first entry stays), else 0.
    virtual int AddItem(std::string sliceName, nuvcore::slice::IInSliceEntryPoint* entryPoint) = 0;
    // 1 when not initialised or the name is unknown, else 0 once every call
    // already inside that slice has returned; later calls to the name answer
    // 1. The entry point is not deleted. Must not be called from inside a
    // call to that slice.
    virtual int RemoveItem(std::string sliceName) = 0;
};

} // namespace interslice::com
