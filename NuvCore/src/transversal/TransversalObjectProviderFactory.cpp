#include <nuvcore/transversal/TransversalObjectProviderFactory.h>

#include <nuvcore/transversal/TransversalObjectProvider.h>

namespace nuvcore::transversal {

ITransversalObjectProvider*
TransversalObjectProviderFactory::Build(std::map<std::string, std::string>* parameters)
{
    return new TransversalObjectProvider(parameters);
}

} // namespace nuvcore::transversal
