#include "slice/server/SocketServer.h"

#include <Poco/Net/TCPServerParams.h>

namespace sliceServer {

SocketServer::SocketServer(int supervisorType, const ServerContext& context, const std::string& queueKey,
                           const std::string& threadsKey, const std::string& idleKey)
    : supervisorType_(supervisorType), context_(context)
{
    if (context_.parameters == nullptr)
        return;
    const std::map<std::string, std::string> values = context_.parameters->snapshot();
    maxQueued_ = readInt(values, queueKey, maxQueued_);
    maxThreads_ = readInt(values, threadsKey, maxThreads_);
    threadIdleTime_ = readInt(values, idleKey, threadIdleTime_);
}

SocketServer::~SocketServer()
{
    server_.reset();
    socket_.reset();
}

bool SocketServer::StartServer()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ == Created)
        rebind();
    if (state_ == Created)
        return false;
    if (state_ == Started)
        return true;
    auto* params = new Poco::Net::TCPServerParams;
    params->setMaxQueued(maxQueued_);
    if (maxThreads_ != 0)
        params->setMaxThreads(maxThreads_);
    params->setThreadIdleTime(Poco::Timespan(0, threadIdleTime_));
    std::map<std::string, std::string> copy;
    if (context_.parameters != nullptr)
        copy = context_.parameters->snapshot();
    server_.reset();
    beforeAccepting();
    if (pool_ == nullptr) {
        const int threads = maxThreads_ > 0 ? maxThreads_ : kPoolThreads;
        pool_ = std::make_unique<Poco::ThreadPool>(1, threads);
    }
    server_ = std::make_unique<Poco::Net::TCPServer>(makeFactory(std::move(copy)), *pool_, *socket_,
                                                     Poco::Net::TCPServerParams::Ptr(params));
    state_ = Started;
    server_->start();
    return state_ == Started;
}

void SocketServer::StopServer()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != Started)
        return;
    server_->stop();
    state_ = Bound;
    server_.reset();
    beforeClosing();
    socket_->close();
    socket_.reset();
    state_ = Created;
}

bool SocketServer::IsServerStarted()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return state_ == Started;
}

bool SocketServer::IsInitialized()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return state_ != Created;
}

bool SocketServer::IsRequiredParametersDefined()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return outEntryPoint_ != nullptr;
}

bool SocketServer::IsStarted()
{
    return IsServerStarted();
}

} // namespace sliceServer
