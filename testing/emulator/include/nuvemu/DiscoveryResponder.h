#pragma once

#include "nuvemu/PrinterState.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nuvemu {

class Printer;

// The printer's side of network discovery. Listens for the UDP discovery
// request and, on a request of mode 1 (0x01 and a big-endian TCP port),
// connects back to the requester's address at that port and sends one
// version-2 device-information answer built from the printer's state at that
// moment, then closes. Requests of mode 0 and anything else are recorded and
// not answered.
//
// By default it binds the group address 224.78.85.86 itself on port 9100 and
// joins the group on the given interface only, so that it shares the host
// with a discovery bound to <interface>:9100 without address reuse. Tests of
// the responder alone give a unicast address of 127.0.0.1 and port 0
// (ephemeral) instead; then no group is joined and requests are sent to it
// directly. Thread-safe; the constructor starts it and throws
// std::system_error when the socket cannot be bound or the group joined.
class DiscoveryResponder
{
public:
    struct Options
    {
        std::string interfaceAddress = "127.0.0.1"; // where the group is joined
        std::string listenAddress = "224.78.85.86"; // multicast: joined; unicast: plain bind
        std::uint16_t port = 9100;                  // 0: ephemeral
        std::string hostName = "nuvara-emu";        // the answer's host name item
        bool dhcp = true;                           // the answer's flag item
        std::uint16_t number = 1;                   // the answer's number item
    };

    // One datagram received.
    struct Request
    {
        std::string sourceAddress;
        std::uint16_t sourcePort = 0;
        std::string payload;
        bool answered = false; // an answer was sent back in full
    };

    DiscoveryResponder(Printer& printer, Options options);
    ~DiscoveryResponder();
    DiscoveryResponder(const DiscoveryResponder&) = delete;
    DiscoveryResponder& operator=(const DiscoveryResponder&) = delete;

    std::uint16_t port() const { return port_; }

    // The version-2 answer for a state (texts cut to 254 bytes plus their zero
    // byte; an address that is not dotted IPv4 gives 0.0.0.0).
    static std::string buildAnswer(const PrinterState& state, const Options& options);
    // Replaces the built answer with these bytes, sent as they are (empty is
    // allowed: the responder connects and closes); clearAnswer() goes back.
    void setAnswer(std::string bytes);
    void clearAnswer();
    // What the next answer will be.
    std::string answer() const;

    std::vector<Request> requests() const;
    // Blocks until `count` requests were handled (answered or not).
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    void stop();

private:
    void serve();
    bool sendAnswer(const std::string& address, std::uint16_t port, const std::string& bytes);

    Printer& printer_;
    Options options_;
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::optional<std::string> override_;
    std::vector<Request> requests_;
};

} // namespace nuvemu
