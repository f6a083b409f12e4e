#pragma once

#include "slice/server/SocketServer.h"

namespace sliceServer {

// The JSON-RPC request server on TCP: RequestServer.tcpport (9000) on every
// local IPv4 address. Initialize binds the port, so that it stays the
// service's, but connections are only accepted while the server is started
// (before, a connection attempt is refused). A start after a stop binds again
// with the port current then.
class TcpServer : public SocketServer
{
public:
    static constexpr int kDefaultPort = 9000;
    static constexpr int kBacklog = 64;

    TcpServer(int supervisorType, const ServerContext& context);

    // 0 when bound (or already); 1 without entry point. Binding errors are
    // raised as exceptions.
    int Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint, Poco::Any* extra) override;
    int GetParam(const std::string* key, std::string* value) override;
    int SetParam(const std::string* key, const std::string* value) override;

    int port();

protected:
    void rebind() override;
    void beforeAccepting() override;
    Poco::Net::TCPServerConnectionFactory::Ptr
    makeFactory(std::map<std::string, std::string> parameters) override;

private:
    int port_ = kDefaultPort;
};

} // namespace sliceServer
