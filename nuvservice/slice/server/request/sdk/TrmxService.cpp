#include "slice/server/request/sdk/TrmxService.h"

#include <nuvservice/slice/server/request/RequestConstants.h>

#include "TelemetryManager.h"
#include <nuvcore/Log.h>
#include <nuvcore/SuiteVersion.h>
#include <nuvcore/slice/SliceNames.h>

namespace sliceServer {

namespace {

constexpr int kGetParamError = 2000;   // "(E) Get parameter error"
constexpr int kSetParamError = 2001;   // "(E) Set parameter error"
constexpr int kParamKeyInvalid = 2100; // "(W) The parameter key is invalid"

// The Server slice's name of a TCP server parameter.
std::string serverParamName(const std::string& key)
{
    if (key == "TRMXServerManager.port")
        return "RequestServer.tcpport";
    if (key == "TRMXTcpServerConnectionSupervisor.receivetimeout")
        return "TcpConnectionSupervisor.receivetimeout";
    return key;
}

std::string getTcpEnabled(TrmxService& service)
{
    std::string started;
    if (!service.callServerSlice(nuvcore::slice::ServerSlice_IsRequestTcpServerStarted, Poco::Any(),
                                 &started))
        return "false";
    return started;
}

bool setTcpEnabled(TrmxService& service, const std::string&, const std::string& value)
{
    std::string answer;
    const auto method = value == "true" ? nuvcore::slice::ServerSlice_StartRequestTcpServer
                                        : nuvcore::slice::ServerSlice_StopRequestTcpServer;
    return service.callServerSlice(method, Poco::Any(), &answer) && answer == RequestConstants::kResultOk;
}

std::string getTcpParam(TrmxService& service, const std::string& key)
{
    std::string value;
    if (!service.callServerSlice(nuvcore::slice::ServerSlice_GetRequestTcpParam,
                                 Poco::Any(new std::string(serverParamName(key))), &value))
        return std::string();
    return value;
}

bool setTcpParam(TrmxService& service, const std::string& key, const std::string& value)
{
    auto* map = new std::map<std::string, std::string>{{"Key", serverParamName(key)}, {"Value", value}};
    std::string answer;
    return service.callServerSlice(nuvcore::slice::ServerSlice_SetRequestTcpParam, Poco::Any(map), &answer) &&
           answer == RequestConstants::kResultOk;
}

std::string getTelemetry(TrmxService&)
{
    TelemetryManager* telemetry = TelemetryManager::getInstance();
    if (telemetry == nullptr)
        return "true";
    telemetry->start();
    return telemetry->enabled() ? "true" : "false";
}

bool setTelemetry(TrmxService&, const std::string&, const std::string& value)
{
    TelemetryManager* telemetry = TelemetryManager::getInstance();
    return telemetry != nullptr && telemetry->setEnabled(value != "false");
}

std::map<std::string, TrmxService::Param> buildParams()
{
    return {
        {"TRMXService.version",
         {[](TrmxService&) { return std::string(nuvcore::suite::kFullVersion); }, nullptr}},
        {"TRMXService.requestlanguageversion", {[](TrmxService&) { return std::string("en"); }, nullptr}},
        {"TRMXServerManager.tcpenabled", {getTcpEnabled, setTcpEnabled}},
        {"TRMXServerManager.port",
         {[](TrmxService& service) { return getTcpParam(service, "TRMXServerManager.port"); }, setTcpParam}},
        {"TRMXTcpServerConnectionSupervisor.receivetimeout",
         {[](TrmxService& service) {
              return getTcpParam(service, "TRMXTcpServerConnectionSupervisor.receivetimeout");
          },
          setTcpParam}},
        {"TRMXService.enableTelemetry", {getTelemetry, setTelemetry}},
    };
}

} // namespace

TrmxService::TrmxService(nuvcore::transversal::IProviderTransversalObject* provider) : TableService(provider)
{
    addMethod("GetParam", &TrmxService::ValidateGetParamReq, &TrmxService::GetParam);
    addMethod("SetParam", &TrmxService::ValidateSetParamReq, &TrmxService::SetParam);
}

const std::map<std::string, TrmxService::Param>& TrmxService::kParams()
{
    static const std::map<std::string, Param> params = buildParams();
    return params;
}

bool TrmxService::ValidateGetParamReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"key"});
}

bool TrmxService::ValidateSetParamReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"key", "data"});
}

bool TrmxService::GetParam(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    // A null key does not convert and throws: the supervisor answers -32603.
    const std::string key = AbstractService::Param(request, "key").convert<std::string>();
    auto param = kParams().find(key);
    if (param == kParams().end()) {
        *error = kParamKeyInvalid;
        return false;
    }
    *error = kGetParamError;
    const std::string value = param->second.get(*this);
    if (value.empty())
        return false;
    *error = RequestConstants::kNoError;
    *result = value;
    return true;
}

bool TrmxService::SetParam(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    const std::string key = AbstractService::Param(request, "key").convert<std::string>();
    const std::string value = AbstractService::Param(request, "data").convert<std::string>();
    auto param = kParams().find(key);
    if (param == kParams().end()) {
        *error = kParamKeyInvalid;
        return false;
    }
    // Opening the service to the network is the administrator's choice: a
    // member of the service's group may switch TCP off, not on.
    if (key == "TRMXServerManager.tcpenabled" && value == "true" && !Peer().isRoot()) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
            .log("[TRMXSlServer] [TrmxService::SetParam] [TCP requests are switched on by root only] [%s]",
                 Peer().text());
        *error = RequestConstants::kInvalidParams;
        return false;
    }
    *error = kSetParamError;
    if (param->second.set == nullptr || !param->second.set(*this, key, value))
        return false;
    *error = RequestConstants::kNoError;
    *result = RequestConstants::kResultOk;
    return true;
}

bool TrmxService::callServerSlice(nuvcore::slice::SliceMethodType method, Poco::Any in, std::string* out)
{
    std::string text;
    if (PushSliceCall(nuvcore::slice::sliceNames::ServerSlice, method, std::move(in), &text) != 0)
        return false;
    *out = text;
    return true;
}

} // namespace sliceServer
