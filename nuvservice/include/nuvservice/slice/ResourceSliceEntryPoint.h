#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace slice::resource {
class ResourceWrapper;
}

namespace slice {

// The Resource slice: the inter-slice methods 59 ("ResourceSlice.Notify", a
// removed printer's resources are deleted) to 65 onto the resource manager,
// whose result codes pass unchanged. Each push runs on the pusher's thread
// and reads its objects through the object registry; 1 before Initialize,
// for another method number, a missing registry or object, or an in-object
// of another type (79 for method 59). Method 60 leaves a new std::string
// (the resource id) in the out-object on 0; 61 and 62 always leave a
// nuvcore::Bundle* (null when nothing was read), owned by the pusher.
class ResourceSliceEntryPoint : public ISliceEntryPoint
{
public:
    // The parameters are not read.
    ResourceSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                            const std::map<std::string, std::string>* parameters);
    ~ResourceSliceEntryPoint() override;
    ResourceSliceEntryPoint(const ResourceSliceEntryPoint&) = delete;
    ResourceSliceEntryPoint& operator=(const ResourceSliceEntryPoint&) = delete;

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    // Nothing: the slice answers until it is destroyed.
    void InterruptCommunication() override;
    // Makes the wrapper (manager, loaded storages, timers) and starts the
    // devices observer; 0 (also when initialised already), 1 without a proxy
    // or when a part fails.
    int Initialize(interslice::com::IComProxy* proxy) override;
    // 1 while not initialised, else the bus's answer.
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    bool IsInitialized() const { return state_ == 1; }
    bool IsRequiredParametersDefined() const { return proxy_ != nullptr; }
    // Null before Initialize succeeded.
    resource::ResourceWrapper* GetWrapper() const { return wrapper_.get(); }

private:
    std::atomic<int> state_{0};
    nuvcore::transversal::IProviderTransversalObject* provider_;
    interslice::com::IComProxy* proxy_ = nullptr;
    std::unique_ptr<resource::ResourceWrapper> wrapper_;
};

} // namespace slice
