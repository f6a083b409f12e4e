#pragma once

#include "slice/resource/AbstractStorageManager.h"

#include <map>
#include <string>

namespace slice::resource {

// The storage of memory resources: they are gone when the service ends.
class MemoryStorageManager : public AbstractStorageManager
{
public:
    // The parameters are not read.
    MemoryStorageManager(nuvcore::transversal::IProviderTransversalObject* provider,
                         const std::map<std::string, std::string>* parameters);

    // Keeps the path when one is given; 0.
    int initialize(const std::string* path) override;
    // Nothing to write: always 1.
    int saveResources() override;
};

} // namespace slice::resource
