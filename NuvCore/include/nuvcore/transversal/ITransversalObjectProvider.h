#pragma once

#include <nuvcore/transversal/IAdminTransversalObject.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>

namespace nuvcore::transversal {

// Both views of the shared-object registry.
class ITransversalObjectProvider : public IAdminTransversalObject, public IProviderTransversalObject
{
public:
    ~ITransversalObjectProvider() override = default;
};

} // namespace nuvcore::transversal
