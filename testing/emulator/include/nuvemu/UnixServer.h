#pragma once

#include "nuvemu/SocketServer.h"

#include <string>

namespace nuvemu {

// Listens on a local (Unix-domain) stream socket at `path`; an old socket file
// there is replaced, and the file is removed when the server ends. Throws
// std::system_error when the socket cannot be bound, std::invalid_argument for
// a path longer than a socket address holds.
class UnixServer : public SocketServer
{
public:
    UnixServer(Printer& printer, std::string path);
    ~UnixServer() override;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace nuvemu
