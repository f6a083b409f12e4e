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

namespace slice::devices {

class DevicesManager;
class DevicesNotifier;
class IDevicesFinder;

// Creates, initialises and owns the Devices slice's notifier and devices
// manager; the manager goes first when the wrapper goes.
class DevicesWrapper
{
public:
    // The parameters are not read. The finder null means the printing
    // system's queues.
    DevicesWrapper(nuvcore::transversal::IProviderTransversalObject* provider,
                   const std::map<std::string, std::string>& parameters,
                   std::shared_ptr<IDevicesFinder> finder = nullptr);
    ~DevicesWrapper();
    DevicesWrapper(const DevicesWrapper&) = delete;
    DevicesWrapper& operator=(const DevicesWrapper&) = delete;

    // 0 when initialised (also when already); 1 without an entry point or
    // when the notifier fails, the manager's answer when it fails. On a
    // failure neither part is kept.
    int Initialize(nuvcore::slice::IOutSliceEntryPoint* out);
    bool IsInitialized() const { return initialized_; }
    bool IsRequiredParametersDefined() const { return out_ != nullptr; }
    // Null before Initialize succeeded.
    DevicesManager* GetDevicesManager() const { return manager_.get(); }
    DevicesNotifier* GetDevicesNotifier() const { return notifier_.get(); }

private:
    void _Free();

    bool initialized_ = false;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    std::shared_ptr<IDevicesFinder> finder_;
    nuvcore::slice::IOutSliceEntryPoint* out_ = nullptr;
    std::unique_ptr<DevicesNotifier> notifier_;
    std::unique_ptr<DevicesManager> manager_;
};

} // namespace slice::devices
