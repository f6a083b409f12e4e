#pragma once

#include "nuvemu/Printer.h"
#include "nuvemu/PrinterProfile.h"
#include "nuvemu/TcpServer.h"
#include "nuvemu/UnixServer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace nuvemu {

// A printer with its TCP listener on 127.0.0.1, for a test fixture: started
// by the constructor, stopped by the destructor.
class Emulator
{
public:
    Emulator();
    explicit Emulator(const PrinterProfile& profile);
    ~Emulator();

    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    Printer& printer() { return printer_; }
    std::uint16_t port() const { return tcp_->port(); }
    std::string host() const { return "127.0.0.1"; }
    std::string uri() const; // "socket://127.0.0.1:<port>"

    // Listens on a local socket too; returns its path.
    const std::string& listenUnix(const std::string& path);

    // How long a connection may stay silent without half-closing before the
    // printer closes it without an answer (SocketServer::setIdleTimeout), on
    // the TCP listener and the local socket alike.
    void setIdleTimeout(std::chrono::milliseconds timeout);

    void stop();

private:
    Printer printer_;
    std::unique_ptr<TcpServer> tcp_;
    std::unique_ptr<UnixServer> unix_;
    std::optional<std::chrono::milliseconds> idleTimeout_;
};

} // namespace nuvemu
