/*
 * Chooses the storage class by the persistent flag and hands the new object over as a raw pointer,
 * which the caller must delete; both classes receive the provider and parameters unchanged.
 */
#include "slice/resource/StorageManagerFactory.h"

#include "slice/resource/MemoryStorageManager.h"
#include "slice/resource/PermanentStorageManager.h"

namespace slice::resource {

IStorageManager* StorageManagerFactory::build(nuvcore::transversal::IProviderTransversalObject* provider,
                                              bool persistent,
                                              const std::map<std::string, std::string>* parameters)
{
    if (persistent) {
        return new PermanentStorageManager(provider, parameters);
    }
    return new MemoryStorageManager(provider, parameters);
}

} // namespace slice::resource
