#include "interslice/com/ComManagerFactory.h"

#include <nuvservice/interslice/com/ComManager.h>

namespace interslice::com {

IComManager* ComManagerFactory::Build(ComManagerType type,
                                      nuvcore::transversal::IProviderTransversalObject* provider,
                                      const std::map<std::string, std::string>* parameters)
{
    if (type != ComManagerType_Default)
        return nullptr;
    return new ComManager(provider, parameters);
}

} // namespace interslice::com
