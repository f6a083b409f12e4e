#pragma once

#include <nuvcore/slice/IInSliceEntryPoint.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>

namespace slice {

// A slice's entry point: inbound calls from the bus and outbound calls to the
// other slices through the bus view it received at Initialize.
class ISliceEntryPoint : public nuvcore::slice::IInSliceEntryPoint, public nuvcore::slice::IOutSliceEntryPoint
{
public:
    ~ISliceEntryPoint() override = default;
    using nuvcore::slice::IInSliceEntryPoint::Push;
    using nuvcore::slice::IOutSliceEntryPoint::Push;
};

} // namespace slice
