#pragma once

#include "slice/server/unix-socket/connection/AbstractUnixSocketConnectionSupervisor.h"
#include <nuvservice/slice/server/request/IRequestSupervisor.h>

namespace sliceServer {

// One connection of the request socket: JSON-RPC requests one after the
// other (RequestConnection), with PipeConnectionSupervisor.receivebuffersize
// and PipeConnectionSupervisor.shutdowntimeout (the receive time-out, ms).
// run() returns once the connection first waits for bytes: from then on it
// is served in the tracker's poller, and a local user's connections beyond
// ConnectionTracker::kMaxConnectionsPerUser are refused.
class RequestUnixSocketConnectionSupervisor : public AbstractUnixSocketConnectionSupervisor
{
public:
    RequestUnixSocketConnectionSupervisor(const Poco::Net::StreamSocket& socket,
                                          nuvcore::transversal::ITransversalObjectProvider* provider,
                                          std::map<std::string, std::string> parameters,
                                          nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                          std::shared_ptr<ConnectionTracker> connections,
                                          RequestSupervisorMaker maker);

    void run() override;

private:
    RequestSupervisorMaker maker_;
};

} // namespace sliceServer
