#include <nuvservice/slice/ServerSliceEntryPoint.h>

#include "TRMXService.h"
#include "slice/ErrorCode.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/transversal/ITransversalObjectProvider.h>
#include <nuvservice/interslice/com/IComProxy.h>

#include <Poco/Exception.h>

namespace slice {

using nuvcore::ErrorCode;

namespace {

namespace ids = nuvcore::slice;

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

enum class Kind
{
    Start,
    Stop,
    IsStarted,
    Get,
    Set
};

// Methods 66 to 80: five per server, in the order TCP, request socket,
// resource socket.
Kind kindOf(int method)
{
    return static_cast<Kind>((method - ids::ServerSlice_StartRequestTcpServer) % 5);
}

int serverOf(int method)
{
    return (method - ids::ServerSlice_StartRequestTcpServer) / 5;
}

constexpr int kFirstMethod = ids::ServerSlice_StartRequestTcpServer;
constexpr int kLastMethod = ids::ServerSlice_StartRequestTcpServer + 14;

} // namespace

ServerSliceEntryPoint::ServerSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                                             sliceServer::ServerManager::ConfigSource config,
                                             sliceServer::RequestSupervisorSource requestSupervisors)
    : provider_(provider), config_(std::move(config)), requestSupervisors_(std::move(requestSupervisors))
{
}

ServerSliceEntryPoint::~ServerSliceEntryPoint()
{
    // The manager ends the open connections first; they may still call
    // Push towards the bus until then.
    if (manager_ != nullptr) {
        nuvcore::MemTrace::free(typeid(sliceServer::ServerManager*), manager_.get());
        manager_.reset();
    }
}

sliceServer::ServerManager::ConfigSource ServerSliceEntryPoint::serviceConfiguration()
{
    return [](const std::string& key) -> std::optional<std::string> {
        TRMXService* service = TRMXService::current();
        std::string value;
        if (service == nullptr || !service->configText(key, &value))
            return std::nullopt;
        return value;
    };
}

int ServerSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    if (state_ == 1)
        return ErrorCode::kOk;
    proxy_ = proxy;
    if (proxy_ == nullptr)
        return ErrorCode::kFailed;
    manager_ = std::make_unique<sliceServer::ServerManager>(provider_, config_, requestSupervisors_);
    nuvcore::MemTrace::alloc(typeid(sliceServer::ServerManager*), manager_.get());
    if (manager_->Initialize(this) == 0) {
        state_ = 1;
        return ErrorCode::kOk;
    }
    nuvcore::MemTrace::free(typeid(sliceServer::ServerManager*), manager_.get());
    manager_.reset();
    return ErrorCode::kFailed;
}

void ServerSliceEntryPoint::InterruptCommunication() {}

int ServerSliceEntryPoint::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                                const std::string& inObjectId, const std::string& outObjectId)
{
    if (state_ != 1 || proxy_ == nullptr)
        return ErrorCode::kFailed;
    return proxy_->Push(sliceName, method, inObjectId, outObjectId);
}

int ServerSliceEntryPoint::Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                const std::string& outObjectId)
{
    if (state_ != 1 || manager_ == nullptr)
        return ErrorCode::kFailed;
    line(Poco::Message::PRIO_TRACE, __LINE__)
        << "[SliceServer] [ServerSliceEntryPoint::Push] [methodID: " << static_cast<int>(method) << "]";
    if (method < kFirstMethod || method > kLastMethod)
        return ErrorCode::kFailed;
    auto* registry =
        provider_ == nullptr
            ? nullptr
            : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    if (registry == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[ServerSliceEntryPoint::Push] [methodID: " << static_cast<int>(method)
            << "] [cannot get RegisteredObjectProvider]";
        return ErrorCode::kFailed;
    }
    const Kind kind = kindOf(method);
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (kind == Kind::Get || kind == Kind::Set) {
        if (registry->Get(inObjectId, &in) != 0 || registry->Get(outObjectId, &out) != 0 || in == nullptr ||
            out == nullptr) {
            line(Poco::Message::PRIO_ERROR, __LINE__)
                << "[SliceServer] [ServerSliceEntryPoint::Push] [methodID: " << static_cast<int>(method)
                << "] [cannot get in and out object pointers]";
            return ErrorCode::kFailed;
        }
    } else if (registry->Get(outObjectId, &out) != 0 || out == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ServerSliceEntryPoint::Push] [methodID: " << static_cast<int>(method)
            << "] [cannot get out object pointer]";
        return ErrorCode::kFailed;
    }
    return _pushServerMethod(method, in, out);
}

int ServerSliceEntryPoint::_pushServerMethod(nuvcore::slice::SliceMethodType method, Poco::Any* in,
                                             Poco::Any* out)
{
    sliceServer::ServerManager& manager = *manager_;
    const int server = serverOf(method);
    const Kind kind = kindOf(method);
    auto wrongType = [&](int code) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ServerSliceEntryPoint::Push] [methodID: " << static_cast<int>(method)
            << "] [incorrect type for in object]";
        return code;
    };
    auto answer = [&](const std::string& text) -> int {
        *out = new std::string(text);
        return ErrorCode::kOk;
    };
    switch (kind) {
    case Kind::Start:
        try {
            const bool running = server == 0   ? manager.StartRequestTcpServer()
                                 : server == 1 ? manager.StartRequestIpcServer()
                                               : manager.StartResourceIpcServer();
            return running ? answer(_CstAnswerValueOk) : int{ErrorCode::kServerStartFailed};
        } catch (const Poco::Exception&) {
            line(Poco::Message::PRIO_WARNING, __LINE__)
                << "[SliceServer] [ServerSliceEntryPoint::Push] [methodID: " << static_cast<int>(method)
                << "] [exception]";
            return ErrorCode::kServerStartFailed;
        }
    case Kind::Stop:
        try {
            if (server == 0)
                manager.StopRequestTcpServer();
            else if (server == 1)
                manager.StopRequestIpcServer();
            else
                manager.StopResourceIpcServer();
            return answer(_CstAnswerValueOk);
        } catch (const Poco::Exception&) {
            line(Poco::Message::PRIO_WARNING, __LINE__)
                << "[SliceServer] [ServerSliceEntryPoint::Push] [methodID: " << static_cast<int>(method)
                << "] [exception]";
            return ErrorCode::kServerStopFailed;
        }
    case Kind::IsStarted: {
        const bool started = server == 0   ? manager.IsRequestTcpServerStarted()
                             : server == 1 ? manager.IsRequestIpcServerStarted()
                                           : manager.IsResourceIpcServerStarted();
        return answer(started ? _CstAnswerValueTrue : _CstAnswerValueFalse);
    }
    case Kind::Get: {
        if (in->type() != typeid(std::string*) || Poco::AnyCast<std::string*>(*in) == nullptr)
            return wrongType(ErrorCode::kServerGetParameterFailed);
        const std::string* key = Poco::AnyCast<std::string*>(*in);
        std::string value;
        const int code = server == 0   ? manager.GetRequestTcpParam(key, &value)
                         : server == 1 ? manager.GetRequestIpcParam(key, &value)
                                       : manager.GetResourceIpcParam(key, &value);
        return code == 0 ? answer(value) : code;
    }
    case Kind::Set: {
        using Map = std::map<std::string, std::string>;
        if (in->type() != typeid(Map*) || Poco::AnyCast<Map*>(*in) == nullptr)
            return wrongType(ErrorCode::kServerSetParameterFailed);
        const Map& map = *Poco::AnyCast<Map*>(*in);
        auto key = map.find(_CstParamKey1);
        auto value = map.find(_CstParamKey2);
        if (map.size() != 2 || key == map.end() || value == map.end())
            return ErrorCode::kServerParameterInvalid;
        const int code = server == 0   ? manager.SetRequestTcpParam(&key->second, &value->second)
                         : server == 1 ? manager.SetRequestIpcParam(&key->second, &value->second)
                                       : manager.SetResourceIpcParam(&key->second, &value->second);
        return code == 0 ? answer(_CstAnswerValueOk) : code;
    }
    }
    return ErrorCode::kFailed;
}

} // namespace slice
