#pragma once

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::resource {

class IStorageManager;

// Makes the resource manager's storages.
class StorageManagerFactory
{
public:
    // A new PermanentStorageManager (persistent) or MemoryStorageManager,
    // owned by the caller; the parameters (may be null) are not read.
    static IStorageManager* build(nuvcore::transversal::IProviderTransversalObject* provider, bool persistent,
                                  const std::map<std::string, std::string>* parameters);
};

} // namespace slice::resource
