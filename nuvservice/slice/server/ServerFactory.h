#pragma once

#include "slice/server/ServerContext.h"
#include <nuvservice/slice/server/IServer.h>

namespace sliceServer {

// Builds the servers of the Server slice.
class ServerFactory
{
public:
    enum ServerType
    {
        Tcp = 0,
        UnixSocket = 1,
    };

    // A new server the caller owns: a TcpServer (0) or a UnixSocketServer
    // (1) for request (0) or resource (1) connections; null for other types.
    static IServer* Build(int serverType, int supervisorType, const ServerContext& context);
};

} // namespace sliceServer
