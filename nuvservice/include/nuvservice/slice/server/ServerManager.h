#pragma once

#include <nuvservice/slice/server/ConnectionTracker.h>
#include <nuvservice/slice/server/IServer.h>
#include <nuvservice/slice/server/RequestSupervisorSource.h>
#include <nuvservice/slice/server/ServerParameters.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nuvcore::transversal {
class ITransversalObjectProvider;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

// Owns the Server slice's three servers (request socket, TCP request server,
// resource socket) and the parameter map they read, filled at Initialize from
// the service configuration. Its destructor stops the servers, ends every
// open connection and waits for their threads before the servers go.
class ServerManager
{
public:
    // A configuration value as text; nothing when the key is absent.
    using ConfigSource = std::function<std::optional<std::string>(const std::string& key)>;

    static constexpr const char* _CstParam3 = "ServerManager.version";
    static constexpr const char* _CstParam4 = "ServerManager.requestlanguageversion";
    static constexpr const char* _CstParamValueRequestLanguageVersion = "4.0";

    ServerManager(nuvcore::transversal::ITransversalObjectProvider* provider, ConfigSource config,
                  RequestSupervisorSource requestSupervisors);
    ~ServerManager();
    ServerManager(const ServerManager&) = delete;
    ServerManager& operator=(const ServerManager&) = delete;

    // kOk when the servers are up (or already); kFailed without entry point or
    // when a server cannot be built, bound or started (nothing left running).
    // A socket error of a server (an address in use) is logged and gives kFailed,
    // except for the TCP server: when it is switched on and cannot start, the
    // error is logged and the other servers run on without it.
    int Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint);
    bool IsInitialized() const { return state_ == 1; }
    bool IsRequiredParametersDefined() const { return outEntryPoint_ != nullptr; }

    bool StartRequestTcpServer();
    bool StartRequestIpcServer();
    bool StartResourceIpcServer();
    void StopRequestTcpServer();
    void StopRequestIpcServer();
    void StopResourceIpcServer();
    bool IsRequestTcpServerStarted();
    bool IsRequestIpcServerStarted();
    bool IsResourceIpcServerStarted();
    // kOk, kFailed (not initialised), or the server's code
    // (kServerParameterKeyInvalid).
    int GetRequestTcpParam(const std::string* key, std::string* value);
    int GetRequestIpcParam(const std::string* key, std::string* value);
    int GetResourceIpcParam(const std::string* key, std::string* value);
    // kOk, kFailed (not initialised), or the server's code (kServerRunning,
    // kServerParameterKeyInvalid).
    int SetRequestTcpParam(const std::string* key, const std::string* value);
    int SetRequestIpcParam(const std::string* key, const std::string* value);
    int SetResourceIpcParam(const std::string* key, const std::string* value);

    // The open connections of all three servers.
    ConnectionTracker& connections() { return *connections_; }

private:
    std::string configText(const std::string& key, const std::string& defaultValue) const;
    void fillParameters();
    void setUpLog(const std::string& loggerName, const std::string& fileName);
    bool initializeServers();
    // Starts the TCP server; false (logged) when it cannot.
    bool startTcpAtStartUp();
    void cleanUp();
    static bool start(IServer* server);
    static void stop(IServer* server);
    int getParam(IServer* server, const std::string* key, std::string* value);
    int setParam(IServer* server, const std::string* key, const std::string* value);

    std::atomic<int> state_{0};
    nuvcore::transversal::ITransversalObjectProvider* provider_;
    ConfigSource config_;
    RequestSupervisorSource requestSupervisors_;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_ = nullptr;
    ServerParameters parameters_;
    std::shared_ptr<ConnectionTracker> connections_;
    std::unique_ptr<IServer> requestIpcServer_;
    std::unique_ptr<IServer> tcpServer_;
    std::unique_ptr<IServer> resourceIpcServer_;
};

} // namespace sliceServer
