#pragma once

#include <nuvservice/interslice/com/IComManager.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace interslice::com {

enum ComManagerType : int
{
    ComManagerType_Default = 0,
};

class ComManagerFactory
{
public:
    // A new ComManager for kind 0, null for any other; the caller owns it.
    static IComManager* Build(ComManagerType type, nuvcore::transversal::IProviderTransversalObject* provider,
                              const std::map<std::string, std::string>* parameters);
};

} // namespace interslice::com
