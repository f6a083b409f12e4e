/*
 * Registers an observer's method name with a target slice in one stateless call: the name goes
 * into the object registry, its id is pushed to the slice, and the entry is removed again.
 */
#include "slice/device/SliceObserverRegistration.h"

#include "IObjectManager.h"
#include "slice/IOutSliceEntryPoint.h"
#include "transversal/IProviderTransversalObject.h"

#include <Poco/Any.h>

namespace slice::device {

bool SliceObserverRegistration::Register(nuvcore::transversal::IProviderTransversalObject* provider,
                                         nuvcore::slice::IOutSliceEntryPoint* entryPoint,
                                         const std::string& targetSlice,
                                         nuvcore::slice::SliceMethodType method,
                                         const std::string& observerMethod)
{
    if (provider == nullptr || entryPoint == nullptr) {
        return false;
    }
    auto* registry = static_cast<nuvcore::IObjectManager*>(provider->GetItem("RegisteredObjectProvider"));
    if (registry == nullptr) {
        return false;
    }
    std::string name = observerMethod;
    // Only the address of name is stored, so name must live until Unregister() below.
    Poco::Any in(&name);
    std::string inId;
    if (registry->Register(&in, &inId) != 0) {
        return false;
    }
    // The result is kept so that the entry is removed on failure too; only 0 counts as success.
    const int result = entryPoint->Push(targetSlice, method, inId, "");
    registry->Unregister(inId);
    return result == 0;
}

} // namespace slice::device
