/*
 * Opens an IPv4 stream socket on the loopback address only and hands it to the SocketServer base.
 * The base is started last, once the socket listens and the port is known; its destructor
 * counterpart stops it again.
 */
#include "nuvemu/TcpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace nuvemu {

TcpServer::TcpServer(Printer& printer, std::uint16_t port) : SocketServer(printer, "tcp")
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "nuvemu: socket");
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // getsockname() overwrites `address` with what was really bound, so a `port` of 0 yields the
    // port the system picked.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // close() may change errno, so the cause is saved first.
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "nuvemu: listening on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    start(fd);
}

TcpServer::~TcpServer()
{
    stop();
}

} // namespace nuvemu
