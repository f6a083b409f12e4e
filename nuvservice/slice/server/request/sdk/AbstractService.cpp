#include "slice/server/request/sdk/AbstractService.h"

#include "slice/server/request/JsonRpcReply.h"
#include "slice/server/request/RequestConstants.h"

namespace sliceServer {

namespace {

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
