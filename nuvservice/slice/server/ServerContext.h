#pragma once

#include <nuvservice/slice/server/ConnectionTracker.h>
#include <nuvservice/slice/server/RequestSupervisorSource.h>
#include <nuvservice/slice/server/ServerParameters.h>

#include <memory>

namespace nuvcore::transversal {
class ITransversalObjectProvider;
}

namespace sliceServer {

// What every server of the Server slice is built with: the object provider
// (not owned), the shared parameter map (owned by the server manager), the
// source of request supervisors and the tracker of open connections.
struct ServerContext
{
    nuvcore::transversal::ITransversalObjectProvider* provider = nullptr;
    ServerParameters* parameters = nullptr;
    RequestSupervisorSource requestSupervisors;
    std::shared_ptr<ConnectionTracker> connections;
};

} // namespace sliceServer
