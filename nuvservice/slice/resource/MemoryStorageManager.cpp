#include "slice/resource/MemoryStorageManager.h"

#include "slice/ErrorCode.h"

namespace slice::resource {

using nuvcore::ErrorCode;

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
    return ErrorCode::kOk;
}

int MemoryStorageManager::saveResources()
{
    return ErrorCode::kFailed;
}

} // namespace slice::resource
