#pragma once

#include "slice/server/ServerContext.h"
#include <nuvservice/slice/server/IServer.h>

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/TCPServer.h>
#include <Poco/Net/TCPServerConnectionFactory.h>
#include <Poco/ThreadPool.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sliceServer {

// What the Unix-domain and the TCP servers share: the states (0 no socket, 1
// bound, 2 accepting), the mutex around start, stop, the state query and the
// parameter operations, and the connection server over the listening socket
// with the limits of the parameter map. Each server runs its connections on
// a thread pool of its own (kPoolThreads, or the maximum threads when set),
// so that the connections of one server never keep another's waiting.
class SocketServer : public IServer
{
public:
    enum State
    {
        Created = 0,
        Bound = 1,
        Started = 2,
    };
    // Supervisor types: what the accepted connections carry.
    enum SupervisorType
    {
        Request = 0,
        Resource = 1,
    };

    // Threads of a server's pool when its maximum threads is 0 (POCO's default pool size).
    static constexpr int kPoolThreads = 16;

    ~SocketServer() override;

    // State 0: binds again first (false when that fails); 2: nothing to do.
    bool StartServer() override;
    // Only when started: stops accepting, closes the listening socket
    // (beforeClosing first), state 0.
    void StopServer() override;
    bool IsServerStarted() override;

    bool IsInitialized();
    bool IsRequiredParametersDefined();
    bool IsStarted();

protected:
    SocketServer(int supervisorType, const ServerContext& context, const std::string& queueKey,
                 const std::string& threadsKey, const std::string& idleKey);

    // Binds the listening socket again after a stop (state 0 to 1, or left
    // at 0 on failure). Called under the mutex.
    virtual void rebind() = 0;
    // Last step before the connection server starts on the socket.
    virtual void beforeAccepting() {}
    // Last step before a stop closes the listening socket (under the mutex).
    virtual void beforeClosing() {}
    virtual Poco::Net::TCPServerConnectionFactory::Ptr
    makeFactory(std::map<std::string, std::string> parameters) = 0;

    int supervisorType_;
    ServerContext context_;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_ = nullptr;
    std::mutex mutex_;
    int state_ = Created;
    std::unique_ptr<Poco::Net::ServerSocket> socket_;
    // Declared before the connection server, which uses it: it goes last.
    std::unique_ptr<Poco::ThreadPool> pool_;
    std::unique_ptr<Poco::Net::TCPServer> server_;
    int maxQueued_ = 64;
    int maxThreads_ = 0;
    int threadIdleTime_ = 10;
};

} // namespace sliceServer
