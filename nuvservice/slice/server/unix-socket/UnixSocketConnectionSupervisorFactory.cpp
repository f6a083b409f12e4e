/*
 * Turns an accepted Unix-domain socket into a request or a resource connection, chosen by the
 * supervisor type fixed at construction. Both kinds get the provider, the entry point, the
 * connection tracker and their own copy of the parameters; request connections also get a
 * supervisor maker.
 */
#include "slice/server/unix-socket/UnixSocketConnectionSupervisorFactory.h"

#include "slice/server/SocketServer.h"
#include "slice/server/unix-socket/connection/RequestUnixSocketConnectionSupervisor.h"
#include "slice/server/unix-socket/connection/ResourceUnixSocketConnectionSupervisor.h"

namespace sliceServer {

UnixSocketConnectionSupervisorFactory::UnixSocketConnectionSupervisorFactory(
    int supervisorType, ServerContext context, nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
    std::map<std::string, std::string> parameters)
    : supervisorType_(supervisorType), context_(std::move(context)), outEntryPoint_(outEntryPoint),
      parameters_(std::move(parameters))
{
}

Poco::Net::TCPServerConnection*
UnixSocketConnectionSupervisorFactory::createConnection(const Poco::Net::StreamSocket& socket)
{
    if (supervisorType_ == SocketServer::Request) {
        // The maker stays empty when the context has no function for it, and the connection is
        // made all the same. The last argument is false here, where the TCP factory passes true.
        RequestSupervisorMaker maker;
        if (context_.requestSupervisors)
            maker = context_.requestSupervisors(context_.provider, outEntryPoint_, parameters_, false);
        return new RequestUnixSocketConnectionSupervisor(
            socket, context_.provider, parameters_, outEntryPoint_, context_.connections, std::move(maker));
    }
    if (supervisorType_ == SocketServer::Resource) {
        return new ResourceUnixSocketConnectionSupervisor(socket, context_.provider, parameters_,
                                                          outEntryPoint_, context_.connections);
    }
    return nullptr;
}

} // namespace sliceServer
