#pragma once

#include "slice/server/unix-socket/connection/AbstractUnixSocketConnectionSupervisor.h"

#include <chrono>
#include <string>

namespace sliceServer {

// One connection of the resource socket: resource requests one after the
// other (ResourceRequestHandler) until one cannot be read or answered.
// Between requests the connection holds no thread. Each wait for bytes is
// bounded by the read time-out (5000 ms); a connection that
// begins no request ends after RequestConnection::kIdleTimeouts of them in a
// row. The request headers go to "/ResourceLogger" when
// ResourceServer.logresource is exactly "true".
class ResourceUnixSocketConnectionSupervisor : public AbstractUnixSocketConnectionSupervisor
{
public:
    static constexpr std::chrono::milliseconds kDefaultReadTimeout{5000};

    ResourceUnixSocketConnectionSupervisor(const Poco::Net::StreamSocket& socket,
                                           nuvcore::transversal::ITransversalObjectProvider* provider,
                                           std::map<std::string, std::string> parameters,
                                           nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                           std::shared_ptr<ConnectionTracker> connections);

    // Waits for the first request in the resource server's poller (on this
    // thread without a tracker) and returns; the connection is served there
    // until it ends.
    void run() override;

    // Test seam: the read time-out of connections made afterwards.
    static void setReadTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds readTimeout();

    class Session;

private:
    bool logRequests_ = false;
    std::chrono::milliseconds readTimeout_;
};

} // namespace sliceServer
