#include "interslice/com/object/ObjectManagerFactory.h"

#include "interslice/com/object/TrivialObjectManager.h"
#include <nuvservice/interslice/com/object/MapObjectManager.h>

namespace interslice::com::object {

nuvcore::IObjectManager*
ObjectManagerFactory::Build(RegisteredObjectProviderType type,
                            nuvcore::transversal::IProviderTransversalObject* provider,
                            std::map<std::string, std::string>*)
{
    switch (type) {
    case RegisteredObjectProviderType_Trivial:
        return new TrivialObjectManager(provider);
    case RegisteredObjectProviderType_Map:
        return new MapObjectManager(provider);
    }
    return nullptr;
}

} // namespace interslice::com::object
