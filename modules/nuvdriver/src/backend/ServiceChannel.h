#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace driver::backend {

// One connection to the service's request socket, carrying JSON-RPC 2.0
// requests one after the other. A reply is complete when its braces
// balance, counted as the service counts them (strings not excepted).
class ServiceChannel
{
public:
    // No reply of the calls the back end makes comes near this; a longer one is refused.
    static constexpr std::size_t kMaxReplyBytes = 1u << 20;

    ServiceChannel() = default;
    ~ServiceChannel();
    ServiceChannel(const ServiceChannel&) = delete;
    ServiceChannel& operator=(const ServiceChannel&) = delete;

    // Connects to the Unix-domain socket at `path`; false (and errno set) when it cannot.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // The process at the other end, as the connection's peer credentials
    // told it when it was opened; 0 when they did not.
    long peerPid() const { return peerPid_; }

    // How often a wait for a reply asks its stop condition.
    static constexpr int kStopPollMs = 100;

    // Sends the request {"id":..,"jsonrpc":"2.0","method":..,"params":..}
    // (`params` a JSON object text) and waits for its reply. False when the
    // request cannot be sent, the connection ends before a whole reply or
    // `stop` (asked at least every kStopPollMs while waiting) says to give
    // up; the connection is closed then.
    bool call(const std::string& method, const std::string& params, std::string& reply,
              const std::function<bool()>& stop = nullptr);

private:
    int fd_ = -1;
    long peerPid_ = 0;
    unsigned long nextId_ = 1;
};

} // namespace driver::backend
