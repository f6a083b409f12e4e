#include <nuvservice/slice/server/request/sdk/AbstractService.h>

#include "slice/server/request/JsonRpcReply.h"
#include "slice/server/request/SliceCallObjects.h"
#include <nuvservice/slice/server/request/RequestConstants.h>

#include <nuvcore/IObjectManager.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvservice/interslice/com/IComManager.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>

#include <Poco/Exception.h>

#include <map>

namespace sliceServer {

namespace {

constexpr int kDeviceNotFound = RequestConstants::kDeviceNotFound;
constexpr int kDeviceNotSupervised = RequestConstants::kDeviceNotSupervised;

// The id of a reply: see jsonRpcIdText.
std::string replyId(const Poco::JSON::Object& request)
{
    return request.has("id") ? jsonRpcIdText(request.get("id"), 0) : std::string();
}

// The method name after the dot, when "method" holds exactly one dot.
std::string methodName(const Poco::JSON::Object& request)
{
    std::string service, name;
    splitMethodName(request.getValue<std::string>("method"), &service, &name);
    return name;
}

} // namespace

AbstractService::AbstractService(nuvcore::transversal::IProviderTransversalObject* provider)
    : provider_(provider)
{
}

AbstractService::~AbstractService() = default;

bool AbstractService::ProcessRequest(const Poco::JSON::Object& request, std::string* reply)
{
    const std::string method = methodName(request);
    if (!HasMethod(method)) {
        Reply(request, RequestConstants::kMethodNotFound, reply);
        return false;
    }
    if (!ValidateRequest(method, request)) {
        Reply(request, RequestConstants::kInvalidRequest, reply);
        return false;
    }
    Poco::Dynamic::Var result;
    int error = 0;
    CallMethod(method, request, &result, &error);
    if (error != 0) {
        Reply(request, error, reply);
        return false;
    }
    Reply(request, result, reply);
    return true;
}

bool AbstractService::NoParams(const Poco::JSON::Object&)
{
    return true;
}

bool AbstractService::HasParams(const Poco::JSON::Object& request)
{
    return !request.getObject("params").isNull();
}

bool AbstractService::HasParamsWith(const Poco::JSON::Object& request,
                                    std::initializer_list<const char*> members)
{
    Poco::JSON::Object::Ptr params = request.getObject("params");
    if (params.isNull())
        return false;
    for (const char* member : members) {
        if (!params->has(member))
            return false;
    }
    return true;
}

bool AbstractService::HasParamsAndDevice(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"device"});
}

Poco::Dynamic::Var AbstractService::Param(const Poco::JSON::Object& request, const char* name)
{
    Poco::JSON::Object::Ptr params = request.getObject("params");
    if (params.isNull() || !params->has(name))
        return Poco::Dynamic::Var();
    return params->get(name);
}

void AbstractService::TakeParam(const Poco::JSON::Object& request, const char* name,
                                Poco::Dynamic::Var* value)
{
    Poco::Dynamic::Var().swap(*value);
    // The members of "params" are held by the request's own object, which
    // a pointer reaches without a copy.
    Poco::JSON::Object::Ptr params = request.getObject("params");
    if (params.isNull())
        return;
    for (auto& member : *params) {
        if (member.first == name) {
            value->swap(member.second);
            return;
        }
    }
}

std::string AbstractService::ParamTextOrEmpty(const Poco::JSON::Object& request, const char* name)
{
    const Poco::Dynamic::Var value = Param(request, name);
    if (value.isEmpty())
        return std::string();
    try {
        return value.convert<std::string>();
    } catch (const Poco::Exception&) {
        return std::string();
    }
}

bool AbstractService::GetDevice(const Poco::JSON::Object& request, int* error,
                                std::shared_ptr<slice::device::DeviceManager>* device)
{
    auto* devices =
        provider_ == nullptr
            ? nullptr
            : static_cast<slice::device::DeviceSliceManager*>(provider_->GetItem("DeviceSliceManager"));
    if (devices == nullptr) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    const std::string name = Param(request, "device").convert<std::string>();
    std::shared_ptr<slice::device::DeviceManager> found = devices->GetDevice(name);
    if (found == nullptr) {
        *error = kDeviceNotFound;
        return false;
    }
    *device = std::move(found);
    return true;
}

bool AbstractService::GetManagedDevice(const Poco::JSON::Object& request, int* error,
                                       std::shared_ptr<slice::device::DeviceManager>* device)
{
    std::shared_ptr<slice::device::DeviceManager> found;
    if (!GetDevice(request, error, &found))
        return false;
    if (!found->IsManaged()) {
        *error = kDeviceNotSupervised;
        return false;
    }
    *device = std::move(found);
    return true;
}

namespace {

// Frees an in-object that never reached the registry (the registry frees
// those it took).
void freeUnregistered(Poco::Any& in)
{
    if (in.type() == typeid(std::string*))
        delete Poco::AnyCast<std::string*>(in);
    else if (in.type() == typeid(std::map<std::string, std::string>*))
        delete Poco::AnyCast<std::map<std::string, std::string>*>(in);
    in = Poco::Any();
}

} // namespace

int AbstractService::PushSliceCall(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                                   Poco::Any in, std::string* outText)
{
    auto* registry =
        provider_ == nullptr
            ? nullptr
            : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    auto* bus = provider_ == nullptr
                    ? nullptr
                    : static_cast<interslice::com::IComManager*>(provider_->GetItem("ComManager"));
    if (registry == nullptr) {
        freeUnregistered(in);
        return -1;
    }
    SliceCallObjects call(registry);
    const bool hasIn = !in.empty();
    call.in = std::move(in);
    if (bus == nullptr || !call.registerBoth())
        return -1;
    const int answer = bus->Push(sliceName, method, hasIn ? call.inId : std::string(), call.outId);
    if (outText != nullptr && call.out.type() == typeid(std::string*)) {
        const auto* text = Poco::AnyCast<std::string*>(call.out);
        if (text != nullptr)
            *outText = *text;
    }
    return answer;
}

void AbstractService::Reply(const Poco::JSON::Object& request, const Poco::Dynamic::Var& result,
                            std::string* reply)
{
    *reply = jsonRpcResult(replyId(request), result);
}

void AbstractService::Reply(const Poco::JSON::Object& request, int error, std::string* reply)
{
    Poco::JSON::Object answer;
    std::string message;
    if (RequestConstants::message(error, &message)) {
        Poco::JSON::Object::Ptr object = new Poco::JSON::Object;
        object->set("code", error);
        object->set("message", message);
        answer.set("error", object);
    } else {
        answer.set("error", std::to_string(error));
    }
    answer.set("id", replyId(request));
    answer.set("jsonrpc", "2.0");
    *reply = compactJson(answer);
}

} // namespace sliceServer
