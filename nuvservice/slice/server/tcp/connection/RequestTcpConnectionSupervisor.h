#pragma once

#include "slice/server/RequestConnection.h"
#include <nuvservice/slice/server/ConnectionTracker.h>
#include <nuvservice/slice/server/request/IRequestSupervisor.h>

#include <Poco/Net/TCPServerConnection.h>

#include <map>
#include <memory>
#include <string>

namespace sliceServer {

// One connection of the TCP request server: the request socket's algorithm
// (RequestConnection) with TcpConnectionSupervisor.receivebuffersize and
// TcpConnectionSupervisor.receivetimeout (ms), and without the request and
// reply texts in the service log.
class RequestTcpConnectionSupervisor : public Poco::Net::TCPServerConnection
{
public:
    static constexpr const char* _CstParamValueTrue = "true";
    static constexpr const char* _CstParamValueFalse = "false";

    RequestTcpConnectionSupervisor(const Poco::Net::StreamSocket& socket,
                                   std::map<std::string, std::string> parameters,
                                   std::shared_ptr<ConnectionTracker> connections,
                                   RequestSupervisorMaker maker);

    void run() override;

    void SetReceiveTimeoutState(bool elapsed) { timeoutFlag_.set(elapsed); }
    bool IsReceiveTimeoutElapsed() const { return timeoutFlag_.get(); }

private:
    std::map<std::string, std::string> parameters_;
    std::shared_ptr<ConnectionTracker> connections_;
    RequestSupervisorMaker maker_;
    ReceiveTimeoutFlag timeoutFlag_;
};

} // namespace sliceServer
