#include <nuvservice/slice/server/ServerManager.h>

#include "slice/ErrorCode.h"
#include "slice/server/ServerFactory.h"
#include "slice/server/SocketServer.h"
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>

#include <Poco/Exception.h>
#include <Poco/Path.h>

namespace sliceServer {

using nuvcore::ErrorCode;

namespace {

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

template <typename T>
void freeTraced(std::unique_ptr<T>& object)
{
    if (object == nullptr)
        return;
    nuvcore::MemTrace::free(typeid(T*), object.get());
    object.reset();
}

struct NumberKey
{
    const char* key;
    long long defaultValue;
};

} // namespace

ServerManager::ServerManager(nuvcore::transversal::ITransversalObjectProvider* provider, ConfigSource config,
                             RequestSupervisorSource requestSupervisors)
    : provider_(provider), config_(std::move(config)), requestSupervisors_(std::move(requestSupervisors)),
      connections_(std::make_shared<ConnectionTracker>())
{
    nuvcore::LifeLine::construct(typeid(ServerManager), this);
}

ServerManager::~ServerManager()
{
    nuvcore::LifeLine::startDestruct(typeid(ServerManager), this);
    line(Poco::Message::PRIO_INFORMATION, __LINE__)
        << "[SliceServer] [ServerManager::~ServerManager] [Stop Request IPC Server]";
    stop(requestIpcServer_.get());
    line(Poco::Message::PRIO_INFORMATION, __LINE__)
        << "[SliceServer] [ServerManager::~ServerManager] [Stop Request TCP Server]";
    stop(tcpServer_.get());
    line(Poco::Message::PRIO_INFORMATION, __LINE__)
        << "[SliceServer] [ServerManager::~ServerManager] [Stop Resource IPC Server]";
    stop(resourceIpcServer_.get());
    // The connections still being served use the slice and the bus: they end
    // here, before either goes.
    connections_->closeAll();
    freeTraced(tcpServer_);
    freeTraced(requestIpcServer_);
    freeTraced(resourceIpcServer_);
    nuvcore::LifeLine::destruct(typeid(ServerManager), this);
}

std::string ServerManager::configText(const std::string& key, const std::string& defaultValue) const
{
    if (!config_)
        return defaultValue;
    std::optional<std::string> value = config_(key);
    return value ? *value : defaultValue;
}

void ServerManager::setUpLog(const std::string& loggerName, const std::string& fileName)
{
    const std::string folder =
        Poco::Path(PathManager::getPathOfEntity(PathManager::ServiceLogFile)).parent().toString();
    nuvcore::Log& log = nuvcore::Log::get(loggerName);
    log.setEnabled(true);
    log.setFilePath(Poco::Path(folder).append(fileName).toString());
    log.setFileOutputEnabled(true);
    log.setPattern("%Y-%m-%d %H:%M:%S.%i [%N/%P] %t");
}

void ServerManager::fillParameters()
{
    const bool logRequests = configText("RequestServer.logrequest", "false") == "true";
    const bool logResources = configText("ResourceServer.logresource", "false") == "true";
    if (logRequests)
        setUpLog("/RequestLogger", "Requests.log");
    if (logResources)
        setUpLog("/ResourceLogger", "Resources.log");

    std::lock_guard<std::mutex> guard(parameters_.lock);
    auto& values = parameters_.values;
    values.clear();
    auto number = [&](const NumberKey& entry) {
        const std::string text = configText(entry.key, "");
        values[entry.key] = std::to_string(parseInt64(text, entry.defaultValue));
    };
    auto text = [&](const char* key) {
        if (std::optional<std::string> value = config_ ? config_(key) : std::nullopt)
            values[key] = *value;
    };
    values[_CstParam3] = "TODO";
    values[_CstParam4] = _CstParamValueRequestLanguageVersion;
    values["RequestServer.logrequest"] = logRequests ? "true" : "false";
    number({"RequestServer.maxqueued", 64});
    number({"RequestServer.maxthreads", 0});
    text("RequestServer.pipeaddr");
    number({"RequestServer.pipeservercleantimeout", 50});
    number({"RequestServer.shutdowntimeout", 3000});
    text("RequestServer.tcpaddress");
    number({"RequestServer.tcpport", 9000});
    number({"RequestServer.threadidletime", 10});
    values["ResourceServer.logresource"] = logResources ? "true" : "false";
    number({"ResourceServer.maxqueued", 64});
    number({"ResourceServer.maxthreads", 0});
    text("ResourceServer.pipeaddr");
    number({"ResourceServer.pipeservercleantimeout", 50});
    number({"ResourceServer.shutdowntimeout", 3000});
    number({"ResourceServer.threadidletime", 10});
    number({"PipeConnectionSupervisor.receivebuffersize", 1024});
    number({"PipeConnectionSupervisor.shutdowntimeout", 5000});
    number({"TcpConnectionSupervisor.receivebuffersize", 1024});
    number({"TcpConnectionSupervisor.receivetimeout", 5000});
}

bool ServerManager::initializeServers()
{
    ServerContext context{provider_, &parameters_, requestSupervisors_, connections_};
    auto build = [&](std::unique_ptr<IServer>& slot, int type, int supervisor, const char* failure) {
        slot.reset(ServerFactory::Build(type, supervisor, context));
        if (slot == nullptr)
            line(Poco::Message::PRIO_ERROR, __LINE__) << failure;
        else
            nuvcore::MemTrace::alloc(typeid(IServer*), slot.get());
    };
    build(requestIpcServer_, ServerFactory::UnixSocket, SocketServer::Request,
          "[ServerManager::Initialize] [Create Request IPC Server] [fail]");
    build(tcpServer_, ServerFactory::Tcp, SocketServer::Request,
          "[ServerManager::Initialize] [Create Request TCP Server] [fail]");
    build(resourceIpcServer_, ServerFactory::UnixSocket, SocketServer::Resource,
          "[ServerManager::Initialize] [Create Resource IPC Server] [fail]");
    const bool up =
        tcpServer_ != nullptr && tcpServer_->Initialize(outEntryPoint_, nullptr) == 0 &&
        requestIpcServer_ != nullptr && requestIpcServer_->Initialize(outEntryPoint_, nullptr) == 0 &&
        resourceIpcServer_ != nullptr && resourceIpcServer_->Initialize(outEntryPoint_, nullptr) == 0;
    if (!up) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << "[ServerManager::Initialize] [Initialize Request IPC "
                                                     "Server,  Request TCP Server and Resource IPC "
                                                     "Server] [fail]";
    }
    return up;
}

int ServerManager::Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint)
{
    if (state_ == 1)
        return ErrorCode::kOk;
    outEntryPoint_ = outEntryPoint;
    if (outEntryPoint_ == nullptr)
        return ErrorCode::kFailed;
    bool ipcStarted = false;
    bool tcpStarted = false;
    try {
        fillParameters();
        if (!initializeServers()) {
            cleanUp();
            return ErrorCode::kFailed;
        }
        if (configText("RequestServer.disablepipeserver", "false") == "false") {
            line(Poco::Message::PRIO_INFORMATION, __LINE__)
                << "[SliceServer] [ServerManager::Initialize] [Start Request IPC Server]";
            if (!requestIpcServer_->StartServer()) {
                line(Poco::Message::PRIO_ERROR, __LINE__)
                    << "[ServerManager::Initialize] [Start Request IPC Server] [fail]";
                cleanUp();
                return ErrorCode::kFailed;
            }
            ipcStarted = true;
        }
        if (configText("RequestServer.tcpenabled", "false") == "true") {
            line(Poco::Message::PRIO_INFORMATION, __LINE__)
                << "[SliceServer] [ServerManager::Initialize] [Start Request TCP Server]";
            tcpStarted = startTcpAtStartUp();
        }
        line(Poco::Message::PRIO_INFORMATION, __LINE__)
            << "[SliceServer] [ServerManager::Initialize] [Start Resource IPC Server]";
        if (!resourceIpcServer_->StartServer()) {
            line(Poco::Message::PRIO_ERROR, __LINE__)
                << "[ServerManager::Initialize] [Start Resource IPC Server] [fail]";
            if (ipcStarted) {
                line(Poco::Message::PRIO_INFORMATION, __LINE__)
                    << "[SliceServer] [ServerManager::Initialize] [Stop Request IPC Server]";
                requestIpcServer_->StopServer();
            }
            if (tcpStarted) {
                line(Poco::Message::PRIO_INFORMATION, __LINE__)
                    << "[SliceServer] [ServerManager::Initialize] [Stop  Request TCP Server]";
                tcpServer_->StopServer();
            }
            cleanUp();
            return ErrorCode::kFailed;
        }
    } catch (const Poco::Exception& error) {
        // A socket path or port already in use, a folder that cannot be made:
        // the start-up fails in order instead of unwinding past the slices.
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[ServerManager::Initialize] [exception] [" << error.displayText() << "]";
        cleanUp();
        return ErrorCode::kFailed;
    }
    state_ = 1;
    return ErrorCode::kOk;
}

void ServerManager::cleanUp()
{
    stop(requestIpcServer_.get());
    stop(tcpServer_.get());
    stop(resourceIpcServer_.get());
    connections_->closeAll();
    freeTraced(tcpServer_);
    freeTraced(requestIpcServer_);
    freeTraced(resourceIpcServer_);
    std::lock_guard<std::mutex> guard(parameters_.lock);
    parameters_.values.clear();
}

bool ServerManager::startTcpAtStartUp()
{
    // TCP is an extra way in: a port that cannot be had (another program
    // holds it, no permission, an address that is not this host's) costs
    // the service its TCP requests, never its start.
    std::string reason = "not started";
    try {
        if (tcpServer_->StartServer())
            return true;
    } catch (const Poco::Exception& error) {
        reason = error.displayText();
    }
    line(Poco::Message::PRIO_ERROR, __LINE__)
        << "[ServerManager::Initialize] [Start Request TCP Server] [fail] [" << reason
        << "] [the service runs without TCP requests]";
    return false;
}

bool ServerManager::start(IServer* server)
{
    return server != nullptr && server->StartServer();
}

void ServerManager::stop(IServer* server)
{
    if (server == nullptr)
        return;
    try {
        server->StopServer();
    } catch (const Poco::Exception& error) {
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SliceServer] [ServerManager] [Stop server] [exception] [" << error.displayText() << "]";
    }
}

int ServerManager::getParam(IServer* server, const std::string* key, std::string* value)
{
    return state_ == 1 && server != nullptr ? server->GetParam(key, value) : ErrorCode::kFailed;
}

int ServerManager::setParam(IServer* server, const std::string* key, const std::string* value)
{
    return state_ == 1 && server != nullptr ? server->SetParam(key, value) : ErrorCode::kFailed;
}

bool ServerManager::StartRequestTcpServer()
{
    return state_ == 1 && start(tcpServer_.get());
}

bool ServerManager::StartRequestIpcServer()
{
    return state_ == 1 && start(requestIpcServer_.get());
}

bool ServerManager::StartResourceIpcServer()
{
    return state_ == 1 && start(resourceIpcServer_.get());
}

void ServerManager::StopRequestTcpServer()
{
    if (state_ == 1 && tcpServer_ != nullptr)
        tcpServer_->StopServer();
}

void ServerManager::StopRequestIpcServer()
{
    if (state_ == 1 && requestIpcServer_ != nullptr)
        requestIpcServer_->StopServer();
}

void ServerManager::StopResourceIpcServer()
{
    if (state_ == 1 && resourceIpcServer_ != nullptr)
        resourceIpcServer_->StopServer();
}

bool ServerManager::IsRequestTcpServerStarted()
{
    return state_ == 1 && tcpServer_ != nullptr && tcpServer_->IsServerStarted();
}

bool ServerManager::IsRequestIpcServerStarted()
{
    return state_ == 1 && requestIpcServer_ != nullptr && requestIpcServer_->IsServerStarted();
}

bool ServerManager::IsResourceIpcServerStarted()
{
    return state_ == 1 && resourceIpcServer_ != nullptr && resourceIpcServer_->IsServerStarted();
}

int ServerManager::GetRequestTcpParam(const std::string* key, std::string* value)
{
    return getParam(tcpServer_.get(), key, value);
}

int ServerManager::GetRequestIpcParam(const std::string* key, std::string* value)
{
    return getParam(requestIpcServer_.get(), key, value);
}

int ServerManager::GetResourceIpcParam(const std::string* key, std::string* value)
{
    return getParam(resourceIpcServer_.get(), key, value);
}

int ServerManager::SetRequestTcpParam(const std::string* key, const std::string* value)
{
    return setParam(tcpServer_.get(), key, value);
}

int ServerManager::SetRequestIpcParam(const std::string* key, const std::string* value)
{
    return setParam(requestIpcServer_.get(), key, value);
}

int ServerManager::SetResourceIpcParam(const std::string* key, const std::string* value)
{
    return setParam(resourceIpcServer_.get(), key, value);
}

} // namespace sliceServer
