#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include "slice/ErrorCode.h"
#include <nuvara/com/NuvHwStatus.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

namespace interslice::com::helper {

using nuvcore::ErrorCode;

namespace ids = nuvcore::slice;
namespace names = nuvcore::slice::sliceNames;

namespace {

// The caller side of one call; `onAnswer(out)` runs on answer 0 and gives
// the result. Both ids are unregistered whatever happens, out-object first.
template <typename OnAnswer>
int call(Registry* registry, Caller* caller, const std::string& slice, ids::SliceMethodType method,
         Poco::Any in, OnAnswer onAnswer)
{
    if (registry == nullptr || caller == nullptr)
        return ErrorCode::kFailed;
    Poco::Any out;
    std::string inId, outId;
    if (registry->Register(&in, &inId) != 0)
        return ErrorCode::kFailed;
    if (registry->Register(&out, &outId) != 0) {
        registry->Unregister(inId);
        return ErrorCode::kFailed;
    }
    struct Unregister
    {
        Registry* registry;
        const std::string& inId;
        const std::string& outId;
        ~Unregister()
        {
            registry->Unregister(outId);
            registry->Unregister(inId);
        }
    } unregister{registry, inId, outId};
    int answer = caller->Push(slice, method, inId, outId);
    if (answer != 0)
        return answer;
    return onAnswer(out);
}

int noResult(Poco::Any&)
{
    return ErrorCode::kOk;
}

} // namespace

int DeviceMclOpen(Registry* registry, Caller* caller, ids::SlicesDevices_Mcl_OpenObject* in)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Mcl_Open, in, noResult);
}

int DeviceMclClose(Registry* registry, Caller* caller, ids::SlicesDevices_Mcl_BaseObject* in)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Mcl_Close, in, noResult);
}

int DeviceMclClaim(Registry* registry, Caller* caller, ids::SlicesDevices_Mcl_ClaimObject* in)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Mcl_Claim, in, noResult);
}

int DeviceMclRelease(Registry* registry, Caller* caller, ids::SlicesDevices_Mcl_BaseObject* in)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Mcl_Release, in, noResult);
}

int DeviceMclSend(Registry* registry, Caller* caller, ids::SlicesDevices_Mcl_SendObject* in,
                  std::vector<unsigned char>* answer)
{
    if (answer == nullptr)
        return ErrorCode::kFailed;
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Mcl_Send, in, [&](Poco::Any& out) {
        auto* reply = Poco::AnyCast<ids::SlicesDevices_Mcl_AnswerFromSendObject*>(out);
        if (reply != nullptr && reply->data != nullptr)
            answer->insert(answer->begin(), reply->data, reply->data + reply->length);
        registry->Delete(&out);
        return ErrorCode::kOk;
    });
}

int DeviceMclGetHardwareStatus(Registry* registry, Caller* caller, ids::SlicesDevices_Mcl_BaseObject* in,
                               nuvara::NuvHwStatus* status)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Mcl_GetHardwareStatus, in,
                [&](Poco::Any& out) {
                    const auto& answered = Poco::RefAnyCast<nuvara::NuvHwStatus>(out);
                    if (status != nullptr)
                        *status = answered;
                    return ErrorCode::kOk;
                });
}

int DeviceStatusRefresh(Registry* registry, Caller* caller, ids::SlicesDevices_Status_BaseObject* in)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Status_Refresh, in, noResult);
}

int DeviceStatusGet(Registry* registry, Caller* caller, ids::SlicesDevices_Status_BaseObject* in,
                    std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>** status)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Status_Get, in, [&](Poco::Any& out) {
        auto* answer = Poco::AnyCast<ids::SlicesDevices_Status_AnswerFromGetObject*>(out);
        if (status != nullptr && answer != nullptr)
            *status = answer->status;
        nuvcore::MemTrace::free(typeid(answer), answer);
        registry->Delete(&out);
        return ErrorCode::kOk;
    });
}

int DeviceInfColRefresh(Registry* registry, Caller* caller, ids::SliceDevice_Info_BaseObject* in)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_InfCol_Refresh, in, noResult);
}

int DeviceOptionIsPresent(Registry* registry, Caller* caller, ids::SlicesDevices_Opt_BaseObject* in,
                          bool* present)
{
    if (present != nullptr)
        *present = false;
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_Opt_IsPresent, in,
                [&](Poco::Any& out) {
                    bool* answered = Poco::AnyCast<bool*>(out);
                    if (present != nullptr && answered != nullptr)
                        *present = *answered;
                    registry->Delete(&out);
                    return ErrorCode::kOk;
                });
}

int DeviceSettingsRulesApply(Registry* registry, Caller* caller,
                             ids::SliceDevice_SettingsRules_BaseObject* in)
{
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_SettingsRules_Apply, in, noResult);
}

int ResourceRead(Registry* registry, Caller* caller, ids::SlicesResource_BaseObject* in,
                 nuvcore::Bundle** bundle)
{
    return call(registry, caller, names::ResourceSlice, ids::ResourceSlice_Resource_Read, in,
                [&](Poco::Any& out) {
                    auto* answered = Poco::AnyCast<nuvcore::Bundle*>(out);
                    if (bundle != nullptr)
                        *bundle = answered;
                    else
                        delete answered;
                    return ErrorCode::kOk;
                });
}

int ResourceWrite(Registry* registry, Caller* caller, ids::SlicesResource_WriteObject* in,
                  std::string* resourceId)
{
    return call(registry, caller, names::ResourceSlice, ids::ResourceSlice_Resource_Write, in,
                [&](Poco::Any& out) {
                    auto* answered = Poco::AnyCast<std::string*>(out);
                    if (resourceId != nullptr && answered != nullptr)
                        *resourceId = *answered;
                    registry->Delete(&out);
                    return ErrorCode::kOk;
                });
}

int ResourceGetTargetsList(Registry* registry, Caller* caller, std::set<std::string>* targets)
{
    return call(registry, caller, names::ResourceSlice, ids::ResourceSlice_Resource_GetTargetsList, targets,
                noResult);
}

int DevicesGetList(Registry* registry, Caller* caller,
                   std::map<std::string, std::map<std::string, std::string>*>** devices)
{
    using DeviceMap = std::map<std::string, std::map<std::string, std::string>*>;
    return call(registry, caller, names::DevicesSlice, ids::DevicesSlice_GetList, Poco::Any(),
                [&](Poco::Any& out) {
                    auto* answered = Poco::AnyCast<DeviceMap*>(out);
                    if (devices != nullptr) {
                        *devices = answered;
                    } else {
                        registry->Delete(&out);
                    }
                    return ErrorCode::kOk;
                });
}

namespace {

// Takes the out-object's T* over; an out-object of another type is freed.
template <typename T>
int takeAnswer(Registry* registry, Poco::Any& out, T** answer)
{
    *answer = nullptr;
    if (!out.empty() && out.type() == typeid(T*))
        *answer = Poco::AnyCast<T*>(out);
    else
        registry->Delete(&out);
    return ErrorCode::kOk;
}

} // namespace

int DeviceStateGet(Registry* registry, Caller* caller, std::string* name,
                   std::map<std::string, std::string>** state)
{
    if (state == nullptr)
        return ErrorCode::kFailed;
    *state = nullptr;
    return call(registry, caller, names::DeviceSlice, ids::DeviceSlice_State_Get, name,
                [&](Poco::Any& out) { return takeAnswer(registry, out, state); });
}

int PrintGetUnexpectedEvent(Registry* registry, Caller* caller, std::string* name, std::string** event)
{
    if (event == nullptr)
        return ErrorCode::kFailed;
    *event = nullptr;
    return call(registry, caller, names::PrintSlice, ids::PrintSlice_GetUnexpectedEvent, name,
                [&](Poco::Any& out) { return takeAnswer(registry, out, event); });
}

int getPrinterID(Registry* registry, Caller* caller, std::string* printerName, std::string* printerId)
{
    int result = ErrorCode::kFailed;
    if (printerName != nullptr && registry != nullptr && caller != nullptr) {
        const int answer =
            call(registry, caller, names::DevicesSlice, ids::DevicesSlice_GetDeviceData, printerName,
                 [&](Poco::Any& out) {
                     auto* data = Poco::AnyCast<nuvcore::type::dictionary::StringStringDictionary*>(out);
                     int found = 1;
                     if (data != nullptr) {
                         const std::string& key =
                             nuvcore::type::DeviceDataManagerFactory::_cstIDeviceDataKeyId;
                         std::string id = data->getValue(key, "");
                         if (!id.empty() && printerId != nullptr) {
                             *printerId = id;
                             found = 0;
                         }
                     }
                     registry->Delete(&out);
                     return found;
                 });
        result = answer == 0 ? 0 : 1;
    }
    if (result != 0) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
            .log("[SliceServer] [ResourcePipeConnectionSupervisor::getPrinterID] [Unable to get the printer "
                 "ID]");
    }
    return result;
}

} // namespace interslice::com::helper
