#pragma once

#include <string>

namespace nuvcore::transversal {

// The look-up view of the shared-object registry, the one the slices receive.
class IProviderTransversalObject
{
public:
    virtual ~IProviderTransversalObject() = default;
    // The object registered under the name (exact, case-sensitive), or null
    // when not initialised or unknown. The caller casts it to its known type.
    virtual void* GetItem(const std::string& name) = 0;
};

} // namespace nuvcore::transversal
