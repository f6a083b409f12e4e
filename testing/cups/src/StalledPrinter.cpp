/*
 * Listens on a loopback port without accepting, so the kernel completes a client's connection from
 * the backlog but nothing reads what it sends. The constructor gets the port, uri() puts it in a
 * device URI, and the destructor closes the socket.
 */
#include "nuvtest/StalledPrinter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace nuvtest {

StalledPrinter::StalledPrinter()
{
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        throw std::runtime_error(std::string("StalledPrinter: socket: ") + std::strerror(errno));
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With port 0 the kernel picks a free one, which getsockname reads back below.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // Read before close, which may change errno.
        const std::string why = std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
        throw std::runtime_error("StalledPrinter: cannot listen on 127.0.0.1: " + why);
    }
    port_ = ntohs(addr.sin_port);
}

StalledPrinter::~StalledPrinter()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string StalledPrinter::uri() const
{
    return "socket://127.0.0.1:" + std::to_string(port_);
}

} // namespace nuvtest
