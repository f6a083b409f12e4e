#pragma once

#include <nuvservice/interslice/com/IComProxy.h>
#include <nuvservice/slice/ISliceEntryPoint.h>

#include <string>

namespace nuvtest {

// A slice entry point that hands every outbound push to the bus view it was
// initialised with (1 before Initialize). Inbound pushes answer 1, as a slice
// without a handler does; stand-ins that answer them override that Push.
class ForwardingSlice : public slice::ISliceEntryPoint
{
public:
    int Push(nuvcore::slice::SliceMethodType, const std::string&, const std::string&) override { return 1; }
    void InterruptCommunication() override {}
    int Initialize(interslice::com::IComProxy* proxy) override
    {
        proxy_ = proxy;
        return 0;
    }
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        return proxy_ == nullptr ? 1 : proxy_->Push(sliceName, method, inId, outId);
    }

private:
    interslice::com::IComProxy* proxy_ = nullptr;
};

} // namespace nuvtest
