#pragma once

#include <nuvara/c/nuvara_discovery.h>

#include <Poco/Net/TCPServer.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nuvara {

// Network discovery of the printers on the local networks: one UDP multicast
// request goes out from every interface that is up, and each printer that
// hears it connects back to TCP port 9100 with one device-information answer,
// which is handed to the caller's callback. Answers are reported as they
// arrive, from the answer server's threads, until stop().
class Discovery
{
public:
    // The form of the request.
    enum Mode : int
    {
        // 0x00, the target text, 0x00.
        MODE_TARGET = 0,
        // 0x01 and the answer port in big-endian order: every printer answers.
        MODE_ANSWER_PORT = 1,
    };

    static constexpr const char* kMulticastGroup = "224.78.85.86";
    static constexpr std::uint16_t kMulticastPort = 9100;
    static constexpr std::uint16_t kAnswerPort = 9100;
    static constexpr int kMulticastTtl = 32;

    // The process-wide instance, created on first use and never destroyed.
    static Discovery* get();

    virtual ~Discovery();
    Discovery(const Discovery&) = delete;
    Discovery& operator=(const Discovery&) = delete;

    // Starts the answer server on TCP port 9100 of every local address unless
    // it runs already (then the first callback and data stay in force), and
    // sends the mode-1 request on every interface. False when the port cannot
    // be listened on (logged, nothing sent) or when no interface could send
    // (the server then keeps running).
    bool start(nuvara_discovery_cb callback, void* data);

    enum StartResult : int
    {
        START_STARTED = 0, // this call started the server with its callback
        START_RUNNING = 1, // another start's server runs: nothing was done
        START_FAILED = -1, // as start() failing
    };
    // start() only when no server runs, so that a caller never takes over
    // (nor later stops) a discovery another caller started.
    StartResult startIfStopped(nuvara_discovery_cb callback, void* data);
    // Stops and deletes the answer server, and waits (at most the answer
    // time-out) for the answers being read to end; nothing when stopped.
    void stop();

    // Sends the request of `mode` from every interface in list order; true
    // when at least one send succeeded.
    bool sendMultiCast(Mode mode, const std::string& target);
    // Sends the request from one interface address, bound to its port 9100
    // without address reuse, with multicast TTL 32. False (logged) on any
    // socket failure and for a mode other than 0 and 1.
    bool sendMultiCast(const std::string& interfaceAddress, Mode mode, const std::string& target);
    // The first IPv4 address of each interface that is up (loopback
    // included), in the order of the system's interface list.
    std::vector<std::string> findNetworkInterfacesAdresses();

private:
    Discovery();
    StartResult startRun(nuvara_discovery_cb callback, void* data, bool onlyWhenStopped);

    std::mutex mutex_;
    std::unique_ptr<Poco::Net::TCPServer> server_;
};

} // namespace nuvara
