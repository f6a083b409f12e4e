#include "slice/server/ServerFactory.h"

#include "slice/server/tcp/TcpServer.h"
#include "slice/server/unix-socket/UnixSocketServer.h"

namespace sliceServer {

IServer* ServerFactory::Build(int serverType, int supervisorType, const ServerContext& context)
{
    if (supervisorType != SocketServer::Request && supervisorType != SocketServer::Resource)
        return nullptr;
    if (serverType == Tcp)
        return new TcpServer(supervisorType, context);
    if (serverType == UnixSocket)
        return new UnixSocketServer(supervisorType, context);
    return nullptr;
}

} // namespace sliceServer
