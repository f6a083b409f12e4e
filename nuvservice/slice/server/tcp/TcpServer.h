#pragma once

#include "slice/server/SocketServer.h"

#include <string>

namespace sliceServer {

// The JSON-RPC request server on TCP: RequestServer.tcpport (9000) on the
// address RequestServer.tcpaddress (the loopback address 127.0.0.1 when the
// key is absent or empty). The port is bound only while the server is
// started: a service with TCP switched off holds no listening socket. Each
// start binds again with the port and address current then; a start on a
// non-loopback address logs a warning. A port or address that cannot be
// bound makes the start fail (the socket layer's exception). The port and
// the address can be changed while the server is stopped (SetParam).
class TcpServer : public SocketServer
{
public:
    static constexpr int kDefaultPort = 9000;
    static constexpr int kBacklog = 64;
    static constexpr const char* kAddressKey = "RequestServer.tcpaddress";
    static constexpr const char* kDefaultAddress = "127.0.0.1";

    TcpServer(int supervisorType, const ServerContext& context);

    // kOk (also when already given); kFailed without entry point. Binds nothing.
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
    bool initialized_ = false;
    int port_ = kDefaultPort;
    std::string address_ = kDefaultAddress;
};

} // namespace sliceServer
