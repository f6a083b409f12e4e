#include <nuvservice/slice/ResourceSliceEntryPoint.h>

#include "slice/ErrorCode.h"
#include "slice/resource/DevicesObserver.h"
#include "slice/resource/ResourceManager.h"
#include "slice/resource/ResourceWrapper.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/IComProxy.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <Poco/Any.h>

#include <set>

namespace slice {

using nuvcore::ErrorCode;

namespace {

namespace ids = nuvcore::slice;
using Priority = Poco::Message::Priority;

void logLine(Priority priority, int line, ids::SliceMethodType method, const char* text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, line)
        .log("[TRMXSlResource] [ResourceSliceEntryPoint::Push] [methodID: %d]%s", static_cast<int>(method),
             std::string(text));
}

// The in-object's T*, or null when it holds anything else.
template <typename T>
T* held(const Poco::Any* any)
{
    if (any == nullptr || any->empty() || any->type() != typeid(T*)) {
        return nullptr;
    }
    return Poco::AnyCast<T*>(*any);
}

// A resource id, given as a text pointer of either constness.
const std::string* heldId(const Poco::Any* any)
{
    if (const std::string* id = held<const std::string>(any)) {
        return id;
    }
    return held<std::string>(any);
}

const std::string* tokenOf(const std::string& token)
{
    return token.empty() ? nullptr : &token;
}

} // namespace

ResourceSliceEntryPoint::ResourceSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                                                 const std::map<std::string, std::string>*)
    : provider_(provider)
{
}

ResourceSliceEntryPoint::~ResourceSliceEntryPoint()
{
    wrapper_.reset();
}

int ResourceSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    if (IsInitialized()) {
        return ErrorCode::kOk;
    }
    proxy_ = proxy;
    if (!IsRequiredParametersDefined()) {
        return ErrorCode::kFailed;
    }
    wrapper_ = std::make_unique<resource::ResourceWrapper>(provider_, nullptr);
    if (wrapper_->initialize(this) == 0 && wrapper_->getDevicesObserver()->Start() == 0) {
        state_ = 1;
        return ErrorCode::kOk;
    }
    wrapper_.reset();
    return ErrorCode::kFailed;
}

void ResourceSliceEntryPoint::InterruptCommunication() {}

int ResourceSliceEntryPoint::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                                  const std::string& inObjectId, const std::string& outObjectId)
{
    if (!IsInitialized()) {
        return ErrorCode::kFailed;
    }
    return proxy_->Push(sliceName, method, inObjectId, outObjectId);
}

int ResourceSliceEntryPoint::Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                  const std::string& outObjectId)
{
    if (!IsInitialized()) {
        return ErrorCode::kFailed;
    }
    logLine(Priority::PRIO_TRACE, __LINE__, method, "");
    if (method < ids::ResourceSlice_Notify || method > ids::ResourceSlice_Resource_GetTargetsList) {
        return ErrorCode::kFailed;
    }
    auto* registry =
        provider_ == nullptr
            ? nullptr
            : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    if (registry == nullptr) {
        logLine(Priority::PRIO_ERROR, __LINE__, method, " [cannot get RegisteredObjectProvider]");
        return ErrorCode::kFailed;
    }
    const bool withOut = method == ids::ResourceSlice_Resource_Write ||
                         method == ids::ResourceSlice_Resource_Read ||
                         method == ids::ResourceSlice_Resource_ReadWithLock;
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (registry->Get(inObjectId, &in) != 0 || in == nullptr ||
        (withOut && (registry->Get(outObjectId, &out) != 0 || out == nullptr))) {
        logLine(Priority::PRIO_ERROR, __LINE__, method,
                withOut ? " [cannot get in and out object pointers]"
                : method == ids::ResourceSlice_Resource_GetTargetsList ? " [cannot get in object pointers]"
                                                                       : " [cannot get in object pointer]");
        return ErrorCode::kFailed;
    }
    auto wrongType = [&] {
        logLine(Priority::PRIO_ERROR, __LINE__, method, " [incorrect type for in object]");
        return method == ids::ResourceSlice_Notify ? ErrorCode::kResourceInvalidParameters
                                                   : ErrorCode::kFailed;
    };
    resource::ResourceManager& manager = *wrapper_->getResourceManager();
    switch (method) {
    case ids::ResourceSlice_Notify: {
        auto* event = held<slice::devices::DevicesEvent>(in);
        if (event == nullptr) {
            return wrongType();
        }
        auto* data = event->GetDeviceData();
        const std::string& key = nuvcore::type::DeviceDataManagerFactory::_cstIDeviceDataKeyId;
        if (event->GetType() == slice::devices::DevicesEvent::Removed && data != nullptr &&
            data->containsKey(key)) {
            // An empty id is no printer's: it would stand for the "Global" target.
            const std::string id = data->getValue(key, "");
            if (!id.empty()) {
                manager.deleteResources(&id, nullptr);
            }
        }
        return ErrorCode::kOk;
    }
    case ids::ResourceSlice_Resource_Write: {
        auto* write = held<ids::SlicesResource_WriteObject>(in);
        if (write == nullptr) {
            return wrongType();
        }
        const int result =
            manager.write(&write->target, &write->resourceId, write->isResourceIdDefined, write->isPersistent,
                          write->isUpdateAllowed, write->bundle, tokenOf(write->lockToken));
        if (result == 0) {
            *out = new std::string(write->resourceId);
        }
        return result;
    }
    case ids::ResourceSlice_Resource_Read: {
        auto* base = held<ids::SlicesResource_BaseObject>(in);
        if (base == nullptr) {
            return wrongType();
        }
        nuvcore::Bundle* bundle = nullptr;
        const int result = manager.read(&base->resourceId, &bundle, tokenOf(base->lockToken));
        *out = bundle;
        return result;
    }
    case ids::ResourceSlice_Resource_ReadWithLock: {
        const std::string* id = heldId(in);
        if (id == nullptr) {
            return wrongType();
        }
        nuvcore::Bundle* bundle = nullptr;
        const int result = manager.readWithLock(id, &bundle, nullptr);
        *out = bundle;
        return result;
    }
    case ids::ResourceSlice_Resource_ReleaseReadWithLock:
    case ids::ResourceSlice_Resource_Delete: {
        const std::string* id = heldId(in);
        if (id == nullptr) {
            return wrongType();
        }
        return method == ids::ResourceSlice_Resource_Delete ? manager.deleteResource(id, nullptr)
                                                            : manager.releaseReadWithLock(id, nullptr);
    }
    default: {
        auto* targets = held<std::set<std::string>>(in);
        if (targets == nullptr) {
            return wrongType();
        }
        return manager.getTargetsList(targets);
    }
    }
}

} // namespace slice
