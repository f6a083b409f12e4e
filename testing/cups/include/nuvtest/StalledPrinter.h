#pragma once

#include <string>

namespace nuvtest {

// A TCP "printer" on 127.0.0.1 (ephemeral port) that takes connections into
// its listen backlog and never reads or answers. The CUPS socket back end
// connects, writes its (small) job into the socket buffer and then waits for
// the printer to close the connection, so a job sent to a queue whose device
// URI is uri() stays "processing" until this object is destroyed.
class StalledPrinter
{
public:
    // Throws std::runtime_error when no local port can be bound.
    StalledPrinter();
    ~StalledPrinter();
    StalledPrinter(const StalledPrinter&) = delete;
    StalledPrinter& operator=(const StalledPrinter&) = delete;

    int port() const { return port_; }
    // "socket://127.0.0.1:<port>"
    std::string uri() const;

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace nuvtest
