#include <nuvservice/slice/DevicesSliceEntryPoint.h>

#include "slice/ErrorCode.h"
#include "slice/devices/DevicesManager.h"
#include "slice/devices/DevicesWrapper.h"
#include "slice/devices/event/DevicesNotifier.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/IComProxy.h>
#include <nuvservice/slice/devices/IDevicesFinder.h>

#include <Poco/Exception.h>

#include <algorithm>

namespace slice {

using nuvcore::ErrorCode;

namespace {

namespace ids = nuvcore::slice;
using Keys = nuvcore::type::DeviceDataManagerFactory;
using TextMap = std::map<std::string, std::string>;
using Dictionary = nuvcore::type::dictionary::StringStringDictionary;

const std::string kAnswerOk = "OK";

// The in-object's T*, or null when it holds anything else.
template <typename T>
T* held(Poco::Any* any)
{
    if (any == nullptr || any->empty() || any->type() != typeid(T*)) {
        return nullptr;
    }
    return Poco::AnyCast<T*>(*any);
}

void answer(Poco::Any* out, const std::string& text)
{
    *out = new std::string(text);
}

} // namespace

DevicesSliceEntryPoint::DevicesSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                                               const std::map<std::string, std::string>*,
                                               std::shared_ptr<devices::IDevicesFinder> finder)
    : provider_(provider), finder_(std::move(finder))
{
}

DevicesSliceEntryPoint::~DevicesSliceEntryPoint()
{
    if (wrapper_ != nullptr) {
        nuvcore::MemTrace::free(typeid(devices::DevicesWrapper*), wrapper_.get());
        wrapper_.reset();
    }
}

void DevicesSliceEntryPoint::_LogLine(Poco::Message::Priority priority, int line,
                                      nuvcore::slice::SliceMethodType method, const char* text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, line)
        .log("[TRMXSlDevices] [DevicesSliceEntryPoint::Push] [methodID: %d] %s", static_cast<int>(method),
             std::string(text));
}

devices::DevicesManager& DevicesSliceEntryPoint::_Manager() const
{
    return *wrapper_->GetDevicesManager();
}

int DevicesSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    if (_IsInitialized()) {
        return ErrorCode::kOk;
    }
    proxy_ = proxy;
    if (!_IsRequiredParametersDefined()) {
        return ErrorCode::kFailed;
    }
    wrapper_ =
        std::make_unique<devices::DevicesWrapper>(provider_, std::map<std::string, std::string>(), finder_);
    nuvcore::MemTrace::alloc(typeid(devices::DevicesWrapper*), wrapper_.get());
    if (wrapper_->Initialize(this) == 0) {
        initialized_ = 1;
        return ErrorCode::kOk;
    }
    nuvcore::MemTrace::free(typeid(devices::DevicesWrapper*), wrapper_.get());
    wrapper_.reset();
    return ErrorCode::kFailed;
}

void DevicesSliceEntryPoint::InterruptCommunication() {}

int DevicesSliceEntryPoint::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                                 const std::string& inObjectId, const std::string& outObjectId)
{
    if (!_IsInitialized()) {
        return ErrorCode::kFailed;
    }
    return proxy_->Push(sliceName, method, inObjectId, outObjectId);
}

int DevicesSliceEntryPoint::Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                 const std::string& outObjectId)
{
    static const std::map<int, Handler> handlers = {
        {ids::DevicesSlice_Start, &DevicesSliceEntryPoint::_StartHandler},
        {ids::DevicesSlice_Restart, &DevicesSliceEntryPoint::_RestartHandler},
        {ids::DevicesSlice_Stop, &DevicesSliceEntryPoint::_StopHandler},
        {ids::DevicesSlice_Add, &DevicesSliceEntryPoint::_AddHandler},
        {ids::DevicesSlice_Remove, &DevicesSliceEntryPoint::_RemoveHandler},
        {ids::DevicesSlice_UpdateManagedModeState, &DevicesSliceEntryPoint::_UpdateManagedModeStateHandler},
        {ids::DevicesSlice_RegisterObs, &DevicesSliceEntryPoint::_RegisterObsHandler},
        {ids::DevicesSlice_UnregisterObs, &DevicesSliceEntryPoint::_UnregisterObsHandler},
        {ids::DevicesSlice_GetList, &DevicesSliceEntryPoint::_GetListHandler},
        {ids::DevicesSlice_GetDeviceData, &DevicesSliceEntryPoint::_GetDeviceDataHandler},
        {ids::DevicesSlice_GetNotifInfo, &DevicesSliceEntryPoint::_GetNotifInfoHandler},
    };
    if (!_IsInitialized()) {
        return ErrorCode::kFailed;
    }
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log("[TRMXSlDevices] [DevicesSliceEntryPoint::Push] [methodID: %?d]", static_cast<int>(method));
    auto* registry =
        provider_ == nullptr
            ? nullptr
            : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    if (registry == nullptr) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[TRMXSlDevices] [DevicesSliceEntryPoint::Push] [methodID: %?d] [cannot get "
                 "RegisteredObjectProvider]",
                 static_cast<int>(method));
        return ErrorCode::kFailed;
    }
    const auto handler = handlers.find(method);
    if (handler == handlers.end()) {
        return ErrorCode::kFailed;
    }
    return (this->*(handler->second))(registry, method, inObjectId, outObjectId);
}

bool DevicesSliceEntryPoint::_GetOut(nuvcore::IObjectManager* registry,
                                     nuvcore::slice::SliceMethodType method, const std::string& outObjectId,
                                     Poco::Any** out)
{
    if (registry->Get(outObjectId, out) == 0 && *out != nullptr) {
        return true;
    }
    _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[cannot get out object pointer]");
    return false;
}

bool DevicesSliceEntryPoint::_GetIn(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                                    const std::string& inObjectId, Poco::Any** in)
{
    if (registry->Get(inObjectId, in) == 0 && *in != nullptr) {
        return true;
    }
    _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[cannot get in object pointer]");
    return false;
}

bool DevicesSliceEntryPoint::_GetInOut(nuvcore::IObjectManager* registry,
                                       nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                       const std::string& outObjectId, Poco::Any** in, Poco::Any** out)
{
    if (registry->Get(inObjectId, in) == 0 && *in != nullptr && registry->Get(outObjectId, out) == 0 &&
        *out != nullptr) {
        return true;
    }
    _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[cannot get in and out object pointers]");
    return false;
}

template <typename T>
T* DevicesSliceEntryPoint::_GetTypedInOut(nuvcore::IObjectManager* registry,
                                          nuvcore::slice::SliceMethodType method,
                                          const std::string& inObjectId, const std::string& outObjectId,
                                          Poco::Any** out)
{
    Poco::Any* in = nullptr;
    if (!_GetInOut(registry, method, inObjectId, outObjectId, &in, out)) {
        return nullptr;
    }
    T* typed = held<T>(in);
    if (typed == nullptr) {
        _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[incorrect type for in object]");
    }
    return typed;
}

int DevicesSliceEntryPoint::_Start(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                                   const std::string& outObjectId, bool stopFirst)
{
    Poco::Any* out = nullptr;
    if (!_GetOut(registry, method, outObjectId, &out)) {
        return ErrorCode::kDevicesStartFailed;
    }
    return _Guarded(method, "[exception]", ErrorCode::kDevicesStartFailed, [&] {
        if (stopFirst) {
            _Manager().Stop();
        }
        const int result = _Manager().Start();
        if (result == 0) {
            answer(out, kAnswerOk);
        }
        return result;
    });
}

int DevicesSliceEntryPoint::_StartHandler(nuvcore::IObjectManager* registry,
                                          nuvcore::slice::SliceMethodType method, const std::string&,
                                          const std::string& outObjectId)
{
    return _Start(registry, method, outObjectId, false);
}

int DevicesSliceEntryPoint::_RestartHandler(nuvcore::IObjectManager* registry,
                                            nuvcore::slice::SliceMethodType method, const std::string&,
                                            const std::string& outObjectId)
{
    return _Start(registry, method, outObjectId, true);
}

int DevicesSliceEntryPoint::_StopHandler(nuvcore::IObjectManager* registry,
                                         nuvcore::slice::SliceMethodType method, const std::string&,
                                         const std::string& outObjectId)
{
    Poco::Any* out = nullptr;
    if (!_GetOut(registry, method, outObjectId, &out)) {
        return ErrorCode::kOk;
    }
    return _Guarded(method, "[exception]", ErrorCode::kOk, [&] {
        _Manager().Stop();
        answer(out, kAnswerOk);
        return ErrorCode::kOk;
    });
}

int DevicesSliceEntryPoint::_AddHandler(nuvcore::IObjectManager* registry,
                                        nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                        const std::string& outObjectId)
{
    Poco::Any* out = nullptr;
    TextMap* given = _GetTypedInOut<TextMap>(registry, method, inObjectId, outObjectId, &out);
    if (given == nullptr) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    return _Guarded(method, "[exception]", ErrorCode::kDevicesAddFailed, [&] {
        Dictionary data;
        data.add(Keys::_cstIDeviceDataKeyType, Keys::_cstIDeviceDataKeyTypeValueUnknown);
        data.add(Keys::_cstIDeviceDataKeyURI, "");
        data.add(Keys::_cstIDeviceDataKeyPType, Keys::_cstIDeviceDataKeyPTypeValueUnknown);
        data.add(Keys::_cstIDeviceDataKeyLclPName, "");
        data.add(Keys::_cstIDeviceDataKeyManagedModeState,
                 Keys::_cstIDeviceDataKeyManagedModeStateStateValueDisabled);
        for (const auto& [key, value] : *given) {
            data.add(key, value);
        }
        const int result = _Manager().GetItemManagingEvent()->OnAddingItem(&data);
        if (result == 0) {
            answer(out, kAnswerOk);
        }
        return result;
    });
}

int DevicesSliceEntryPoint::_RemoveHandler(nuvcore::IObjectManager* registry,
                                           nuvcore::slice::SliceMethodType method,
                                           const std::string& inObjectId, const std::string& outObjectId)
{
    Poco::Any* out = nullptr;
    std::string* name = _GetTypedInOut<std::string>(registry, method, inObjectId, outObjectId, &out);
    if (name == nullptr) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    return _Guarded(method, "[exception]", ErrorCode::kDevicesRemoveFailed, [&] {
        // Removing a printer that is not listed is a success too.
        _Manager().GetItemManagingEvent()->OnRemovingItem(*name);
        answer(out, kAnswerOk);
        return ErrorCode::kOk;
    });
}

int DevicesSliceEntryPoint::_UpdateManagedModeStateHandler(nuvcore::IObjectManager* registry,
                                                           nuvcore::slice::SliceMethodType method,
                                                           const std::string& inObjectId,
                                                           const std::string& outObjectId)
{
    Poco::Any* out = nullptr;
    TextMap* given = _GetTypedInOut<TextMap>(registry, method, inObjectId, outObjectId, &out);
    if (given == nullptr) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    const auto name = given->find(Keys::_cstIDeviceDataKeyName);
    const auto state = given->find(Keys::_cstIDeviceDataKeyManagedModeState);
    if (given->size() != 2 || name == given->end() || state == given->end() ||
        (state->second != Keys::_cstIDeviceDataKeyManagedModeStateStateValueEnabled &&
         state->second != Keys::_cstIDeviceDataKeyManagedModeStateStateValueDisabled)) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    std::unique_ptr<Dictionary> data;
    const int found = _Guarded(method, "[exception]", ErrorCode::kDevicesDeviceNotFound, [&] {
        data = _Manager().GetDeviceData(name->second);
        if (data == nullptr) {
            _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[cannot get DeviceData object]");
            return ErrorCode::kDevicesDeviceNotFound;
        }
        return ErrorCode::kOk;
    });
    if (found != 0) {
        return found;
    }
    return _Guarded(method, "[exception]", ErrorCode::kDevicesUpdateManagedModeFailed, [&] {
        data->add(Keys::_cstIDeviceDataKeyManagedModeState, state->second);
        const int result = _Manager().GetItemManagingEvent()->OnUpdatingItem(name->second, data.get());
        if (result == 0) {
            answer(out, kAnswerOk);
        }
        return result;
    });
}

int DevicesSliceEntryPoint::_Observer(nuvcore::IObjectManager* registry,
                                      nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                      bool add)
{
    Poco::Any* in = nullptr;
    if (!_GetIn(registry, method, inObjectId, &in)) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    const std::string* fullName = held<std::string>(in);
    if (fullName == nullptr) {
        _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[incorrect type for in object]");
        return ErrorCode::kDevicesInvalidParameters;
    }
    // Exactly a slice name and a method name around one separator.
    if (std::count(fullName->begin(), fullName->end(), nuvcore::slice::sliceMethodSeparator[0]) != 1) {
        return ErrorCode::kFailed;
    }
    const std::string sliceName = fullName->substr(0, fullName->find(nuvcore::slice::sliceMethodSeparator));
    // A name the method table lacks raises std::out_of_range to the pusher.
    const nuvcore::slice::SliceMethodType observerMethod = nuvcore::slice::sliceMethodIds().at(*fullName);
    devices::DevicesNotifier& notifier = *wrapper_->GetDevicesNotifier();
    if (add) {
        return notifier.RegisterObserver(sliceName, observerMethod);
    }
    notifier.UnregisterObserver(sliceName, observerMethod);
    return ErrorCode::kOk;
}

int DevicesSliceEntryPoint::_RegisterObsHandler(nuvcore::IObjectManager* registry,
                                                nuvcore::slice::SliceMethodType method,
                                                const std::string& inObjectId, const std::string&)
{
    return _Observer(registry, method, inObjectId, true);
}

int DevicesSliceEntryPoint::_UnregisterObsHandler(nuvcore::IObjectManager* registry,
                                                  nuvcore::slice::SliceMethodType method,
                                                  const std::string& inObjectId, const std::string&)
{
    return _Observer(registry, method, inObjectId, false);
}

int DevicesSliceEntryPoint::_GetDeviceDataHandler(nuvcore::IObjectManager* registry,
                                                  nuvcore::slice::SliceMethodType method,
                                                  const std::string& inObjectId,
                                                  const std::string& outObjectId)
{
    Poco::Any* out = nullptr;
    const std::string* name = _GetTypedInOut<std::string>(registry, method, inObjectId, outObjectId, &out);
    if (name == nullptr) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    return _Guarded(method, "[exception]", ErrorCode::kDevicesDeviceNotFound, [&] {
        std::unique_ptr<Dictionary> data = _Manager().GetDeviceData(*name);
        if (data == nullptr) {
            _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[cannot get DeviceData object]");
            return ErrorCode::kDevicesDeviceNotFound;
        }
        nuvcore::MemTrace::alloc(typeid(Dictionary*), data.get());
        *out = data.release();
        return ErrorCode::kOk;
    });
}

} // namespace slice
