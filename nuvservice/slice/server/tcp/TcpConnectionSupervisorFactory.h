#pragma once

#include "slice/server/ServerContext.h"

#include <Poco/Net/TCPServerConnectionFactory.h>

#include <map>
#include <string>

namespace sliceServer {

// Makes the TCP request server's connection supervisors (request type
// only), with the copy of the parameter map taken when the server started.
class TcpConnectionSupervisorFactory : public Poco::Net::TCPServerConnectionFactory
{
public:
    static constexpr const char* _CstParam1 = "TcpConnectionSupervisor.receivebuffersize";
    static constexpr const char* _CstParam2 = "TcpConnectionSupervisor.receivetimeout";
    static constexpr const char* _CstParam3 = "RequestServer.logrequest";

    TcpConnectionSupervisorFactory(int supervisorType, ServerContext context,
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
