/*
 * Turns an accepted TCP socket into a connection object that carries the means to make request
 * supervisors from the server's context, entry point and parameters.
 */
#include "slice/server/tcp/TcpConnectionSupervisorFactory.h"

#include "slice/server/SocketServer.h"
#include "slice/server/tcp/connection/RequestTcpConnectionSupervisor.h"

namespace sliceServer {

TcpConnectionSupervisorFactory::TcpConnectionSupervisorFactory(
    int supervisorType, ServerContext context, nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
    std::map<std::string, std::string> parameters)
    : supervisorType_(supervisorType), context_(std::move(context)), outEntryPoint_(outEntryPoint),
      parameters_(std::move(parameters))
{
}

Poco::Net::TCPServerConnection*
TcpConnectionSupervisorFactory::createConnection(const Poco::Net::StreamSocket& socket)
{
    if (supervisorType_ != SocketServer::Request)
        return nullptr;
    // Without a requestSupervisors function in the context the maker stays empty and is passed on
    // all the same.
    RequestSupervisorMaker maker;
    if (context_.requestSupervisors)
        maker = context_.requestSupervisors(context_.provider, outEntryPoint_, parameters_, true);
    // The parameters are copied, not moved, because the factory needs its map again for the next
    // connection.
    return new RequestTcpConnectionSupervisor(socket, parameters_, context_.connections, std::move(maker));
}

} // namespace sliceServer
