#pragma once

#include "slice/server/request/IRequestSupervisor.h"
#include "slice/server/request/RequestPeer.h"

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

// The one algorithm of the request socket's and the TCP server's connections:
// received chunks go into a request supervisor until its request is complete;
// the reply goes back whole; the bytes after the request begin the next one.
// The receive time-out ends a connection whose request stops half-way; a
// connection without a request begun ends after kIdleTimeouts time-outs in a
// row. A first chunk that cannot begin a request, an oversized request (after
// its error reply), a failed processing, a client close or a socket failure
// end the connection too. Runs on the connection's thread.
class RequestConnection
{
public:
    static constexpr int kIdleTimeouts = 12;

    RequestConnection(Poco::Net::StreamSocket& socket, RequestSupervisorMaker maker,
                      RequestConnectionSettings settings, ReceiveTimeoutFlag& timeoutFlag);

    // Serves the connection until it ends; never throws. Every request is
    // told the connection's peer (see peerOf).
    void run();

    // The peer of a connected socket: for a Unix-domain socket the user the
    // kernel recorded when the client connected (Unknown when it cannot be
    // read), for any other socket the TCP peer.
    static RequestPeer peerOf(const Poco::Net::StreamSocket& socket);

private:
    // Works through what the active request holds (the remainder of a
    // complete request included); false when the connection is to end.
    bool serveGathered(std::unique_ptr<IRequestSupervisor>& request, bool& firstChunk);
    // Processes the complete request and sends its reply; false when the
    // connection is to end.
    bool answer(IRequestSupervisor& request, int length);
    std::unique_ptr<IRequestSupervisor> newRequest();
    void freeRequest(std::unique_ptr<IRequestSupervisor>& request);

    Poco::Net::StreamSocket& socket_;
    RequestSupervisorMaker maker_;
    RequestConnectionSettings settings_;
    ReceiveTimeoutFlag& timeoutFlag_;
    // The service logger, found once for the connection's many lines.
    nuvcore::Log* log_;
    RequestPeer peer_;
};

} // namespace sliceServer
