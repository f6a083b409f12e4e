/*
 * Takes over what one Unix-domain connection needs to serve its requests: the parameter map and
 * tracker reference are moved in, while provider and entry point stay plain pointers that are not
 * freed here and must outlive the connection.
 */
#include "slice/server/unix-socket/connection/AbstractUnixSocketConnectionSupervisor.h"

namespace sliceServer {

AbstractUnixSocketConnectionSupervisor::AbstractUnixSocketConnectionSupervisor(
    const Poco::Net::StreamSocket& socket, nuvcore::transversal::ITransversalObjectProvider* provider,
    std::map<std::string, std::string> parameters, nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
    std::shared_ptr<ConnectionTracker> connections)
    : Poco::Net::TCPServerConnection(socket), provider_(provider), parameters_(std::move(parameters)),
      outEntryPoint_(outEntryPoint), connections_(std::move(connections))
{
}

AbstractUnixSocketConnectionSupervisor::~AbstractUnixSocketConnectionSupervisor() = default;

} // namespace sliceServer
