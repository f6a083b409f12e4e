#pragma once

#include "slice/server/unix-socket/connection/AbstractUnixSocketConnectionSupervisor.h"

#include <chrono>
#include <string>

namespace sliceServer {

// One connection of the resource socket: resource requests one after the
// other (ResourceRequestHandler) until one cannot be read or answered. Each
// wait for bytes is bounded by the read time-out (5000 ms); a connection that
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

    void run() override;

    // Exactly `length` bytes into data; false on a missing buffer, a peer
    // that closed, a read time-out or a socket failure.
    bool readResourceData(unsigned char* data, unsigned long length);
    // Every byte of the text; false for an empty text or a broken connection.
    bool sendAnswer(const std::string& answer);

    // Test seam: the read time-out of connections made afterwards.
    static void setReadTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds readTimeout();

private:
    bool logRequests_ = false;
    std::chrono::milliseconds readTimeout_;
};

} // namespace sliceServer
