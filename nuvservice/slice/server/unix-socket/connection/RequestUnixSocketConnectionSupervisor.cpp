/*
 * Serves one request connection by giving its socket, the supervisor maker and the settings read
 * from the parameter map to a RequestConnection, which does the reading and answering.
 */
#include "slice/server/unix-socket/connection/RequestUnixSocketConnectionSupervisor.h"

namespace sliceServer {

RequestUnixSocketConnectionSupervisor::RequestUnixSocketConnectionSupervisor(
    const Poco::Net::StreamSocket& socket, nuvcore::transversal::ITransversalObjectProvider* provider,
    std::map<std::string, std::string> parameters, nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
    std::shared_ptr<ConnectionTracker> connections, RequestSupervisorMaker maker)
    : AbstractUnixSocketConnectionSupervisor(socket, provider, std::move(parameters), outEntryPoint,
                                             std::move(connections)),
      maker_(std::move(maker))
{
}

void RequestUnixSocketConnectionSupervisor::run()
{
    // Declared before the connection, so it is destroyed after it and the tracker's entry covers
    // everything run() does.
    ConnectionTracker::Guard tracked(connections_.get(), socket());
    RequestConnection connection(
        socket(), maker_,
        RequestConnectionSettings::read(
            parameters_, "[SliceServer] [RequestUnixSocketConnectionSupervisor::run]", true,
            "PipeConnectionSupervisor.receivebuffersize", "PipeConnectionSupervisor.shutdowntimeout"),
        timeoutFlag_);
    // Between requests the connection waits in the servers' poller, not on this thread.
    connection.waitIn(connections_.get());
    // The poller has to be set before this call, because run() is where the connection starts to
    // wait for bytes.
    connection.run();
}

} // namespace sliceServer
