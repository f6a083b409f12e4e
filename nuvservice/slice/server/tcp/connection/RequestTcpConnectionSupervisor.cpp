/*
 * Serves one accepted TCP connection: run() sets up a RequestConnection with the TCP settings and
 * runs it on the calling thread.
 */
#include "slice/server/tcp/connection/RequestTcpConnectionSupervisor.h"

namespace sliceServer {

RequestTcpConnectionSupervisor::RequestTcpConnectionSupervisor(const Poco::Net::StreamSocket& socket,
                                                               std::map<std::string, std::string> parameters,
                                                               std::shared_ptr<ConnectionTracker> connections,
                                                               RequestSupervisorMaker maker)
    : Poco::Net::TCPServerConnection(socket), parameters_(std::move(parameters)),
      connections_(std::move(connections)), maker_(std::move(maker))
{
}

void RequestTcpConnectionSupervisor::run()
{
    // Declared before the connection and so destroyed after it, which keeps the guard in place
    // through all of the connection's work and its teardown.
    ConnectionTracker::Guard tracked(connections_.get(), socket());
    // The timeout flag is a member, not a local of run(), so that IsReceiveTimeoutElapsed() can
    // report it from outside.
    RequestConnection connection(
        socket(), maker_,
        RequestConnectionSettings::read(parameters_, "[SliceServer] [RequestTcpConnectionSupervisor::run]",
                                        false, "TcpConnectionSupervisor.receivebuffersize",
                                        "TcpConnectionSupervisor.receivetimeout"),
        timeoutFlag_);
    // Between requests the connection waits in the servers' poller, not on this thread.
    connection.waitIn(connections_.get());
    connection.run();
}

} // namespace sliceServer
