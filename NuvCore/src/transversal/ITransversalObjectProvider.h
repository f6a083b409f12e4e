#pragma once

#include "transversal/IAdminTransversalObject.h"
#include "transversal/IProviderTransversalObject.h"

namespace nuvcore::transversal {

// Both views of the shared-object registry.
class ITransversalObjectProvider : public IAdminTransversalObject, public IProviderTransversalObject
{
public:
    ~ITransversalObjectProvider() override = default;
};

} // namespace nuvcore::transversal
