#pragma once

#include <nuvcore/transversal/ITransversalObjectProvider.h>

#include <map>
#include <string>

namespace nuvcore::transversal {

class TransversalObjectProviderFactory
{
public:
    // A new provider on the heap, not yet initialised; the caller owns it.
    static ITransversalObjectProvider* Build(std::map<std::string, std::string>* parameters);
};

} // namespace nuvcore::transversal
