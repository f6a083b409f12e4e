/*
 * Holds the two service objects that observers need and performs their registration with another
 * slice. Initialize() must come first, since RegisterWith() fails while either pointer is null.
 */
#include "slice/device/SliceObserver.h"

#include <nuvcore/IObjectManager.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>

#include <Poco/Any.h>

namespace slice::device {

SliceObserver::SliceObserver(QObject* parent) : QObject(parent) {}

bool SliceObserver::Initialize(nuvcore::transversal::IProviderTransversalObject* provider,
                               nuvcore::slice::IOutSliceEntryPoint* entryPoint)
{
    provider_ = provider;
    entryPoint_ = entryPoint;
    return true;
}

bool SliceObserver::RegisterWith(const std::string& targetSlice, nuvcore::slice::SliceMethodType method,
                                 const std::string& observerMethod)
{
    if (provider_ == nullptr || entryPoint_ == nullptr) {
        return false;
    }
    auto* registry = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    if (registry == nullptr) {
        return false;
    }
    std::string name = observerMethod;
    // The Any holds a pointer to the local name, so the registry entry must not outlive this call.
    Poco::Any in(&name);
    std::string inId;
    if (registry->Register(&in, &inId) != 0) {
        return false;
    }
    const int result = entryPoint_->Push(targetSlice, method, inId, "");
    // Removed whether or not the push succeeded, before name goes out of scope.
    registry->Unregister(inId);
    return result == 0;
}

} // namespace slice::device
