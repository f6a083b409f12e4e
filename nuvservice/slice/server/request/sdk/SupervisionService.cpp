#include "slice/server/request/sdk/SupervisionService.h"

#include <nuvservice/slice/server/request/RequestConstants.h>

#include <nuvara/com/Device.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>

#include <Poco/Exception.h>

#include <map>

namespace sliceServer {

namespace {

constexpr int kSupervisionError = 1000;
constexpr int kSetEventError = 1001;
constexpr int kDeviceGone = 100101;

slice::device::DeviceSliceManager*
deviceSliceManager(nuvcore::transversal::IProviderTransversalObject* provider)
{
    return provider == nullptr
               ? nullptr
               : static_cast<slice::device::DeviceSliceManager*>(provider->GetItem("DeviceSliceManager"));
}

int levelOf(const Poco::Dynamic::Var& value)
{
    if (value.isEmpty())
        return 0;
    try {
        return value.convert<int>();
    } catch (const Poco::Exception&) {
        return 0;
    }
}

} // namespace

SupervisionService::SupervisionService(nuvcore::transversal::IProviderTransversalObject* provider)
    : TableService(provider)
{
    addMethod("List", &AbstractService::HasParams, &SupervisionService::List);
    addMethod("AddDevice", &AbstractService::HasParamsAndDevice, &SupervisionService::AddDevice);
    addMethod("RemoveDevice", &AbstractService::HasParamsAndDevice, &SupervisionService::RemoveDevice);
    addMethod("GetInfos", &SupervisionService::ValidateGetInfosReq, &SupervisionService::GetInfos);
    addMethod("GetState", &AbstractService::HasParamsAndDevice, &SupervisionService::GetState);
    addMethod("GetEvent", &AbstractService::HasParamsAndDevice, &SupervisionService::GetEvent);
    addMethod("SetEvent", &SupervisionService::ValidateSetEventReq, &SupervisionService::SetEvent);
}

bool SupervisionService::ValidateGetInfosReq(const Poco::JSON::Object& request)
{
    return !request.has("params") || HasParams(request);
}

bool SupervisionService::ValidateSetEventReq(const Poco::JSON::Object& request)
{
    if (!HasParamsWith(request, {"device", "action"}))
        return false;
    const Poco::Dynamic::Var value = Param(request, "action");
    if (!value.isString())
        return false;
    const std::string action = value.extract<std::string>();
    return action.find(':') != std::string::npos && action.front() != ':';
}

std::vector<std::string> SupervisionService::SplitAction(const std::string& action)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = action.find(':', start);
        pieces.push_back(
            action.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos)
            return pieces;
        start = colon + 1;
    }
}

bool SupervisionService::List(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    slice::device::DeviceSliceManager* devices = deviceSliceManager(provider_);
    if (devices == nullptr) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    const std::string modelName = ParamTextOrEmpty(request, "device");
    const nuvara_model_e model =
        modelName.empty() ? nuvara_model_e(0) : nuvara::Device::findModel(modelName, -1);
    const int level = levelOf(Param(request, "level"));
    std::string text;
    for (const QString& name : devices->GetDevices()) {
        std::shared_ptr<slice::device::DeviceManager> device = devices->GetDevice(name);
        if (device == nullptr || (model != 0 && device->GetModel() != model))
            continue;
        if (!text.empty())
            text += ';';
        text += name.toStdString();
        if (level > 0) {
            std::string major, minor;
            device->GetState(nullptr, nullptr, &major, &minor);
            text += ',' + major;
            if (level >= 2)
                text += ',' + minor;
        }
    }
    *result = text;
    return true;
}

bool SupervisionService::_SetManaged(const Poco::JSON::Object& request, bool managed, int goneError,
                                     Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetDevice(request, error, &device))
        return false;
    slice::device::DeviceSliceManager* devices = deviceSliceManager(provider_);
    if (devices == nullptr || !devices->SetManaged(device->GetName(), managed)) {
        *error = goneError;
        return false;
    }
    *result = RequestConstants::kResultOk;
    return true;
}

bool SupervisionService::AddDevice(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    return _SetManaged(request, true, kSupervisionError, result, error);
}

bool SupervisionService::RemoveDevice(const Poco::JSON::Object& request, Poco::Dynamic::Var* result,
                                      int* error)
{
    return _SetManaged(request, false, kDeviceGone, result, error);
}

std::string SupervisionService::_EventText(const std::string& printer)
{
    std::string text;
    PushSliceCall(nuvcore::slice::sliceNames::PrintSlice, nuvcore::slice::PrintSlice_GetUnexpectedEvent,
                  Poco::Any(new std::string(printer)), &text);
    return text.empty() ? std::string(kNoEvent) : text;
}

bool SupervisionService::GetInfos(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    slice::device::DeviceSliceManager* devices = deviceSliceManager(provider_);
    if (devices == nullptr) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    const std::string only = ParamTextOrEmpty(request, "device");
    const QStringList names =
        only.empty() ? devices->GetDevices() : QStringList{QString::fromStdString(only)};
    Poco::JSON::Object::Ptr infos = new Poco::JSON::Object;
    for (const QString& name : names) {
        std::shared_ptr<slice::device::DeviceManager> device = devices->GetDevice(name);
        if (device == nullptr || device->GetModel() == 0)
            continue;
        const std::string printer = name.toStdString();
        std::string major, minor;
        device->GetState(nullptr, nullptr, &major, &minor);
        Poco::JSON::Object::Ptr info = new Poco::JSON::Object;
        info->set("displayName", device->GetDisplayName().toStdString());
        info->set("event", _EventText(printer));
        info->set("major", major);
        info->set("minor", minor);
        info->set("model", nuvara::Device::toString(device->GetModel(), true));
        infos->set(printer, info);
    }
    *result = infos;
    return true;
}

bool SupervisionService::GetState(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetDevice(request, error, &device))
        return false;
    std::string major, minor;
    device->GetState(nullptr, nullptr, &major, &minor);
    *result = major + "," + minor;
    return true;
}

bool SupervisionService::GetEvent(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetDevice(request, error, &device))
        return false;
    *result = _EventText(device->GetName().toStdString());
    return true;
}

bool SupervisionService::SetEvent(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetDevice(request, error, &device))
        return false;
    const std::vector<std::string> pieces = SplitAction(Param(request, "action").convert<std::string>());
    *error = kSetEventError;
    auto* answer = new std::map<std::string, std::string>{
        {"DeviceName", device->GetName().toStdString()},
        {"Event", pieces[0]},
        {"Action", pieces.size() > 1 ? pieces[1] : std::string()},
    };
    if (PushSliceCall(nuvcore::slice::sliceNames::PrintSlice,
                      nuvcore::slice::PrintSlice_SetUnexpectedEventAction, Poco::Any(answer), nullptr) != 0)
        return false;
    *error = RequestConstants::kNoError;
    *result = RequestConstants::kResultOk;
    return true;
}

} // namespace sliceServer
