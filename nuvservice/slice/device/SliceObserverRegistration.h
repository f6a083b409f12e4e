#pragma once

#include "slice/SliceMethodType.h"

#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace slice::device {

// How the Device slice's observers register with the slice they follow: the
// observer's own method name, as text, pushed to the target slice's
// registration method.
class SliceObserverRegistration
{
public:
    // False without a provider, an entry point or an object registry, when the
    // in-object cannot be registered, or when the push does not answer 0.
    static bool Register(nuvcore::transversal::IProviderTransversalObject* provider,
                         nuvcore::slice::IOutSliceEntryPoint* entryPoint, const std::string& targetSlice,
                         nuvcore::slice::SliceMethodType method, const std::string& observerMethod);
};

} // namespace slice::device
