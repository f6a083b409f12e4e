#include "nuvemu/Emulator.h"

namespace nuvemu {

Emulator::Emulator() : tcp_(std::make_unique<TcpServer>(printer_)) {}

Emulator::Emulator(const PrinterProfile& profile)
    : printer_(profile), tcp_(std::make_unique<TcpServer>(printer_))
{
}

Emulator::~Emulator()
{
    stop();
}

std::string Emulator::uri() const
{
    return "socket://127.0.0.1:" + std::to_string(port());
}

void Emulator::setIdleTimeout(std::chrono::milliseconds timeout)
{
    idleTimeout_ = timeout;
    tcp_->setIdleTimeout(timeout);
    if (unix_) {
        unix_->setIdleTimeout(timeout);
    }
}

const std::string& Emulator::listenUnix(const std::string& path)
{
    unix_ = std::make_unique<UnixServer>(printer_, path);
    if (idleTimeout_) {
        unix_->setIdleTimeout(*idleTimeout_);
    }
    return unix_->path();
}

void Emulator::stop()
{
    if (unix_) {
        unix_->stop();
    }
    tcp_->stop();
}

} // namespace nuvemu
