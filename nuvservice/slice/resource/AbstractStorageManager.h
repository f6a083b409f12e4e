#pragma once

#include "slice/resource/IStorageManager.h"

#include <nuvcore/Log.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace nuvcore {
class Bundle;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::resource {

// The map of stored bundles shared by the memory and the permanent storage:
// id (byte order) -> bundle and target. Lines go to the root logger with
// the storage's class name. initialize and saveResources are the
// subclasses'.
class AbstractStorageManager : public IStorageManager
{
public:
    // One stored resource: the bundle (owned) and the target it was written for.
    struct StoredResource
    {
        std::unique_ptr<nuvcore::Bundle> bundle;
        std::string target;
    };

    ~AbstractStorageManager() override;
    AbstractStorageManager(const AbstractStorageManager&) = delete;
    AbstractStorageManager& operator=(const AbstractStorageManager&) = delete;

    int write(const std::string& target, const std::string& id, nuvcore::Bundle* bundle) override;
    int update(const std::string& id, nuvcore::Bundle* bundle) override;
    int read(const std::string& id, bool deepCopy, nuvcore::Bundle** bundle) override;
    int deleteResource(const std::string& id) override;
    int deleteResources(const std::string& target) override;
    int getList(std::map<std::string, std::string>* list) override;

    // "" until initialize is given a path.
    const std::string& storagePath() const { return storagePath_; }

protected:
    // `name` is the class name of the log lines.
    AbstractStorageManager(nuvcore::transversal::IProviderTransversalObject* provider, std::string name);

    // One line on the root logger: "[NuvResource] [<name>::" is put in front
    // of `format`, whose first "%s" is the name.
    template <typename... Args>
    void logLine(Poco::Message::Priority priority, int line, const char* format, const Args&... args) const
    {
        nuvcore::LogMessage("", priority, __FILE__, line).log(format, name_, args...);
    }
    static std::uintptr_t address(const void* object) { return reinterpret_cast<std::uintptr_t>(object); }

    std::map<std::string, StoredResource>& resources() { return resources_; }
    const std::map<std::string, StoredResource>& resources() const { return resources_; }
    void setStoragePath(const std::string& path) { storagePath_ = path; }
    const std::string& name() const { return name_; }
    nuvcore::transversal::IProviderTransversalObject* provider() const { return provider_; }

private:
    std::map<std::string, StoredResource> resources_;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    std::string name_;
    std::string storagePath_;
};

} // namespace slice::resource
