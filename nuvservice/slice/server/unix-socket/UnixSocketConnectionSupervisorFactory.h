#pragma once

#include "slice/server/ServerContext.h"

#include <Poco/Net/TCPServerConnectionFactory.h>

#include <map>
#include <string>

namespace sliceServer {

// Makes the connection supervisors of a Unix-domain socket server: request
// (type 0) or resource (type 1) connections, with the copy of the parameter
// map taken when the server started.
class UnixSocketConnectionSupervisorFactory : public Poco::Net::TCPServerConnectionFactory
{
public:
    UnixSocketConnectionSupervisorFactory(int supervisorType, ServerContext context,
                                          nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                          std::map<std::string, std::string> parameters);

    Poco::Net::TCPServerConnection* createConnection(const Poco::Net::StreamSocket& socket) override;

private:
    int supervisorType_;
    ServerContext context_;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_;
    std::map<std::string, std::string> parameters_;
};

} // namespace sliceServer
