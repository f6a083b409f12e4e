#pragma once

#include <nuvservice/slice/server/request/IRequestSupervisor.h>
#include <nuvservice/slice/server/request/RequestPeer.h>

#include <Poco/Net/StreamSocket.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace nuvcore {
class Log;
}

namespace sliceServer {

// The receive-time-out flag of a connection, written by the connection's
// thread and read from any thread.
class ReceiveTimeoutFlag
{
public:
    void set(bool elapsed) { elapsed_.store(elapsed, std::memory_order_relaxed); }
    bool get() const { return elapsed_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> elapsed_{false};
};

// How one request connection is served: its log tag and the settings read
// from the connection factory's copy of the parameter map.
struct RequestConnectionSettings
{
    static constexpr int kDefaultReceiveBufferSize = 1024;
    static constexpr long long kDefaultReceiveTimeoutMs = 5000;

    // "[SliceServer] [<class>::run]", put in front of every line.
    std::string tag;
    // The request socket also writes "request => " and "reply => " lines.
    bool logTexts = false;
    int receiveBufferSize = kDefaultReceiveBufferSize;
    long long receiveTimeoutMs = kDefaultReceiveTimeoutMs;
    // "Request> " and "Answer> " lines on "/RequestLogger".
    bool logRequests = false;

    // The settings under the given buffer-size and time-out keys and
    // RequestServer.logrequest (exactly "true"); absent or unparsable numbers
    // and values below 1 keep the defaults.
    static RequestConnectionSettings read(const std::map<std::string, std::string>& parameters,
                                          std::string tag, bool logTexts, const std::string& bufferKey,
                                          const std::string& timeoutKey);
};

class ConnectionTracker;

// The one algorithm of the request socket's and the TCP server's connections:
// received chunks go into a request supervisor until its request is complete;
// the reply goes back whole; the bytes after the request begin the next one.
// The receive time-out ends a connection whose request stops half-way; a
// connection without a request begun ends after kIdleTimeouts time-outs in a
// row. A first chunk that cannot begin a request, an oversized request (after
// its error reply), a failed processing, a client close or a socket failure
// end the connection too.
//
// With a tracker (waitIn), the connection waits for its bytes in the
// tracker's poller and holds no thread between chunks; a local user past
// ConnectionTracker::kMaxConnectionsPerUser open connections is refused
// (closed at once). Without one it waits on the thread that runs it.
class RequestConnection
{
public:
    static constexpr int kIdleTimeouts = 12;

    RequestConnection(Poco::Net::StreamSocket& socket, RequestSupervisorMaker maker,
                      RequestConnectionSettings settings, ReceiveTimeoutFlag& timeoutFlag);
    ~RequestConnection();

    // Wait in the tracker's poller (not owned; must outlive the connection).
    void waitIn(ConnectionTracker* tracker) { tracker_ = tracker; }

    // Serves the connection until it ends, or until it first waits when it
    // waits in a tracker's poller (it is then served there until it ends);
    // never throws. Every request is told the connection's peer (see peerOf).
    void run();

    // The peer of a connected socket: for a Unix-domain socket the user the
    // kernel recorded when the client connected (Unknown when it cannot be
    // read), for any other socket the TCP peer.
    static RequestPeer peerOf(const Poco::Net::StreamSocket& socket);

    class Session;

private:
    Poco::Net::StreamSocket& socket_;
    RequestSupervisorMaker maker_;
    RequestConnectionSettings settings_;
    ReceiveTimeoutFlag& timeoutFlag_;
    ConnectionTracker* tracker_ = nullptr;
};

} // namespace sliceServer
