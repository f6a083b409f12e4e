/*
 * Runs the TCP request server on top of SocketServer. The constructor takes port and address from
 * the parameters, Initialize stores the entry point, rebind() creates and binds the socket, and
 * beforeAccepting() makes it listen, so it needs a completed rebind(). makeFactory() supplies the
 * object that builds the connections. Port and address live in members that GetParam and SetParam
 * reach under mutex_.
 */
#include "slice/server/tcp/TcpServer.h"

#include "slice/server/tcp/TcpConnectionSupervisorFactory.h"

#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>

#include <Poco/Net/IPAddress.h>
#include <Poco/Net/SocketAddress.h>

namespace sliceServer {

using nuvcore::ErrorCode;

TcpServer::TcpServer(int supervisorType, const ServerContext& context)
    : SocketServer(supervisorType, context, "RequestServer.maxqueued", "RequestServer.maxthreads",
                   "RequestServer.threadidletime")
{
    if (context_.parameters == nullptr)
        return;
    // Port and address are copied into members here, so a later change of these two keys in the
    // map does not reach this server; SetParam is the way to change them.
    const std::map<std::string, std::string> values = context_.parameters->snapshot();
    port_ = readInt(values, "RequestServer.tcpport", kDefaultPort);
    auto address = values.find(kAddressKey);
    if (address != values.end() && !address->second.empty())
        address_ = address->second;
}

int TcpServer::Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint, Poco::Any*)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (initialized_)
        return ErrorCode::kOk;
    // A null entry point leaves initialized_ false, so a later call with a real one can still
    // succeed.
    outEntryPoint_ = outEntryPoint;
    if (outEntryPoint_ == nullptr)
        return ErrorCode::kFailed;
    initialized_ = true;
    return ErrorCode::kOk;
}

void TcpServer::rebind()
{
    // An address that does not parse is raised like a bind error.
    const Poco::Net::IPAddress host(address_);
    // The new socket is held in a local until the bind has worked; an exception before that leaves
    // socket_ and state_ as they were.
    auto socket = std::make_unique<Poco::Net::ServerSocket>();
    // The true allows address reuse, so a restart is not blocked by old connections in TIME_WAIT.
    socket->bind(Poco::Net::SocketAddress(host, static_cast<Poco::UInt16>(port_ & 0xFFFF)), true);
    socket_ = std::move(socket);
    state_ = Bound;
}

void TcpServer::beforeAccepting()
{
    socket_->listen(kBacklog);
    // Read back from the socket, so the check and the warning use what was really bound, including
    // the port the system picks when port_ is 0.
    const Poco::Net::SocketAddress bound = socket_->address();
    if (!bound.host().isLoopback()) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_WARNING, __FILE__, __LINE__).log()
            << "[SliceServer] [TcpServer::StartServer] [Requests are accepted from the network on "
            << bound.toString() << ", without authentication]";
    }
}

Poco::Net::TCPServerConnectionFactory::Ptr
TcpServer::makeFactory(std::map<std::string, std::string> parameters)
{
    return new TcpConnectionSupervisorFactory(supervisorType_, context_, outEntryPoint_,
                                              std::move(parameters));
}

int TcpServer::port()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return port_;
}

int TcpServer::GetParam(const std::string* key, std::string* value)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (key == nullptr || value == nullptr || context_.parameters == nullptr)
        return ErrorCode::kServerParameterKeyInvalid;
    // Port and address are answered from the members, because SetParam does not write them to the
    // map.
    if (*key == "RequestServer.tcpport") {
        *value = std::to_string(port_);
        return ErrorCode::kOk;
    }
    if (*key == kAddressKey) {
        *value = address_;
        return ErrorCode::kOk;
    }
    // Lock order is mutex_ first, then the map's lock, as in SetParam and in the Unix socket
    // server; the reverse order elsewhere could deadlock.
    std::lock_guard<std::mutex> mapGuard(context_.parameters->lock);
    const auto& values = context_.parameters->values;
    // The timeout is read as a number with 5000 as the default; other keys return their stored
    // text, or an error when absent.
    if (*key == TcpConnectionSupervisorFactory::_CstParam2) {
        *value = std::to_string(readInt64(values, *key, 5000));
        return ErrorCode::kOk;
    }
    auto found = values.find(*key);
    if (found == values.end())
        return ErrorCode::kServerParameterKeyInvalid;
    *value = found->second;
    return ErrorCode::kOk;
}

int TcpServer::SetParam(const std::string* key, const std::string* value)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ == Started)
        return ErrorCode::kServerRunning;
    if (key == nullptr || value == nullptr || context_.parameters == nullptr)
        return ErrorCode::kServerParameterKeyInvalid;
    if (*key == "RequestServer.tcpport") {
        // The current port is the fallback, so unusable text changes nothing and still returns
        // kOk. GetParam shows which port is in force.
        port_ = parseInt(*value, port_);
        return ErrorCode::kOk;
    }
    if (*key == kAddressKey) {
        // Like the port: a text that is no address keeps the old one.
        Poco::Net::IPAddress parsed;
        if (Poco::Net::IPAddress::tryParse(*value, parsed))
            address_ = *value;
        return ErrorCode::kOk;
    }
    if (*key != TcpConnectionSupervisorFactory::_CstParam2)
        return ErrorCode::kServerParameterKeyInvalid;
    std::lock_guard<std::mutex> mapGuard(context_.parameters->lock);
    auto found = context_.parameters->values.find(*key);
    if (found == context_.parameters->values.end())
        return ErrorCode::kServerParameterKeyInvalid;
    // Only a key the map already holds gets here, and text that is no integer is dropped while the
    // call still returns kOk.
    if (isInteger(*value))
        found->second = *value;
    return ErrorCode::kOk;
}

} // namespace sliceServer
