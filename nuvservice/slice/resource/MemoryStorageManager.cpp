#include "slice/resource/MemoryStorageManager.h"

namespace slice::resource {

MemoryStorageManager::MemoryStorageManager(nuvcore::transversal::IProviderTransversalObject* provider,
                                           const std::map<std::string, std::string>*)
    : AbstractStorageManager(provider, "MemoryStorageManager")
{
}

int MemoryStorageManager::initialize(const std::string* path)
{
    if (path != nullptr) {
        setStoragePath(*path);
    }
    return 0;
}

int MemoryStorageManager::saveResources()
{
    return 1;
}

} // namespace slice::resource
