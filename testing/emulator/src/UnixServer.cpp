/*
 * Listens on a local stream socket at a path in the file system and hands the descriptor to the
 * SocketServer base. The constructor clears an old socket from the path before binding; the
 * destructor stops the server, then removes the path.
 */
#include "nuvemu/UnixServer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace nuvemu {

UnixServer::UnixServer(Printer& printer, std::string path)
    : SocketServer(printer, "unix"), path_(std::move(path))
{
    sockaddr_un address{};
    // The size must stay below sun_path's, since the closing NUL is copied too.
    if (path_.empty() || path_.size() >= sizeof address.sun_path) {
        throw std::invalid_argument("nuvemu: local socket path must be 1 to " +
                                    std::to_string(sizeof address.sun_path - 1) + " bytes: " + path_);
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);

    struct stat existing
    {
    };
    // bind() fails on a path that exists. Only a socket is removed: lstat() does not follow a
    // symbolic link, and another kind of file stays and makes bind() fail.
    if (::lstat(path_.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode)) {
        ::unlink(path_.c_str());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "nuvemu: socket");
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "nuvemu: listening on " + path_);
    }
    start(fd);
}

UnixServer::~UnixServer()
{
    stop();
    ::unlink(path_.c_str());
}

} // namespace nuvemu
