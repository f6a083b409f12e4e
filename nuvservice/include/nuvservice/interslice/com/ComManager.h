#pragma once

#include <nuvservice/interslice/com/IComManager.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace interslice::com {

// The inter-slice bus. It finds a slice's entry point by name and calls its
// inbound Push on the caller's thread; its lock is held only while the slice
// map is read or changed, never during a call, so one slice may be entered
// by several threads at once. Any thread may call it.
class ComManager : public IComManager
{
public:
    // The provider is kept, not used; the parameters are ignored.
    ComManager(nuvcore::transversal::IProviderTransversalObject* provider,
               const std::map<std::string, std::string>* parameters);
    ~ComManager() override;
    ComManager(const ComManager&) = delete;
    ComManager& operator=(const ComManager&) = delete;

    int AddItem(std::string sliceName, nuvcore::slice::IInSliceEntryPoint* entryPoint) override;
    int RemoveItem(std::string sliceName) override;
    int Initialize() override;
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    bool IsInitialized();
    bool IsRequiredParametersDefined();

private:
    // A registered slice and the number of calls running inside it, so that
    // removing it can wait for them.
    struct Registration
    {
        nuvcore::slice::IInSliceEntryPoint* entryPoint = nullptr;
        int running = 0;
    };

    int state_ = 0;
    // Kept for the slices' sake; the bus itself does not use it.
    [[maybe_unused]] nuvcore::transversal::IProviderTransversalObject* provider_;
    std::mutex lock_;
    std::condition_variable callEnded_;
    std::map<std::string, std::shared_ptr<Registration>> slices_;
};

} // namespace interslice::com
