#pragma once

#include "slice/server/request/IRequestSupervisor.h"
#include "slice/server/unix-socket/connection/AbstractUnixSocketConnectionSupervisor.h"

namespace sliceServer {

// One connection of the request socket: JSON-RPC requests one after the
// other (RequestConnection), with PipeConnectionSupervisor.receivebuffersize
// and PipeConnectionSupervisor.shutdowntimeout (the receive time-out, ms).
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
