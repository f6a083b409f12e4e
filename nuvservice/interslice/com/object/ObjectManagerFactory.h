#pragma once

#include <nuvcore/IObjectManager.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace interslice::com::object {

enum RegisteredObjectProviderType : int
{
    RegisteredObjectProviderType_Trivial = 0,
    RegisteredObjectProviderType_Map = 1,
};

class ObjectManagerFactory
{
public:
    // A new TrivialObjectManager (0) or MapObjectManager (1), null for any
    // other kind; the caller owns it. The parameters are not used.
    static nuvcore::IObjectManager* Build(RegisteredObjectProviderType type,
                                          nuvcore::transversal::IProviderTransversalObject* provider,
                                          std::map<std::string, std::string>* parameters);
};

} // namespace interslice::com::object
