#pragma once

#include "nuvemu/SocketServer.h"

#include <cstdint>

namespace nuvemu {

// Listens on 127.0.0.1 on an ephemeral port (or the given one). Throws
// std::system_error when the socket cannot be bound.
class TcpServer : public SocketServer
{
public:
    explicit TcpServer(Printer& printer, std::uint16_t port = 0);
    ~TcpServer() override;

    std::uint16_t port() const { return port_; }

private:
    std::uint16_t port_ = 0;
};

} // namespace nuvemu
