#pragma once

#include <nuvcore/transversal/ITransversalObjectProvider.h>

#include <Poco/Mutex.h>

#include <map>
#include <string>

namespace nuvcore::transversal {

// The registry of the service's shared objects by name. It never owns what it
// holds: whoever registers an object keeps it alive while registered. Every
// operation fails (1, or null) before Initialize(). Any thread may call it;
// each call holds a non-recursive mutex, so a registered object must not call
// back into the provider from inside a provider call. Writes no log line.
class TransversalObjectProvider : public ITransversalObjectProvider
{
public:
    // The service parameters are accepted and not used.
    explicit TransversalObjectProvider(std::map<std::string, std::string>* parameters);
    ~TransversalObjectProvider() override;

    int AddItem(const std::string& name, void* object) override;
    int RemoveItem(const std::string& name) override;
    int UpdateItem(const std::string& name, void* object) override;
    int Initialize() override;
    void* GetItem(const std::string& name) override;

private:
    int initialised_ = 0;
    Poco::FastMutex mutex_;
    std::map<std::string, void*> items_;
};

} // namespace nuvcore::transversal
