#pragma once

#include <map>
#include <memory>
#include <string>

namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::resource {

class DevicesObserver;
class ResourceManager;

// What the Resource slice is made of: the resource manager and the devices
// observer, both owned; the observer goes first when the wrapper does.
class ResourceWrapper
{
public:
    // The service property that sets the delay of the manager's start-up
    // clean-up, in milliseconds.
    static constexpr const char* kCleanupDelayKey = "ResourceManager.cleanupdelay";

    // The parameters are not read.
    ResourceWrapper(nuvcore::transversal::IProviderTransversalObject* provider,
                    const std::map<std::string, std::string>* parameters);
    ~ResourceWrapper();
    ResourceWrapper(const ResourceWrapper&) = delete;
    ResourceWrapper& operator=(const ResourceWrapper&) = delete;

    // Creates and initialises the manager, then the observer (not started);
    // 0 (also when initialised already), 1 without outSlice or when either
    // fails (what was made is freed).
    int initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice);
    bool isRequiredParametersDefined() const { return outSlice_ != nullptr; }

    // Null before initialize succeeded.
    ResourceManager* getResourceManager() const { return manager_.get(); }
    DevicesObserver* getDevicesObserver() const { return observer_.get(); }

private:
    int state_ = 0;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::slice::IOutSliceEntryPoint* outSlice_ = nullptr;
    std::unique_ptr<DevicesObserver> observer_;
    std::unique_ptr<ResourceManager> manager_;
};

} // namespace slice::resource
