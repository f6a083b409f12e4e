#pragma once

#include "slice/server/RequestConnection.h"
#include <nuvservice/slice/server/ConnectionTracker.h>

#include <Poco/Net/TCPServerConnection.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class ITransversalObjectProvider;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

// The common part of the Unix-domain socket's connections: what a connection
// hands on to its request handlers, its receive-time-out flag and its entry
// in the servers' tracker of open connections (held for the whole run()).
class AbstractUnixSocketConnectionSupervisor : public Poco::Net::TCPServerConnection
{
public:
    static constexpr const char* _CstParamValueTrue = "true";
    static constexpr const char* _CstParamValueFalse = "false";

    AbstractUnixSocketConnectionSupervisor(const Poco::Net::StreamSocket& socket,
                                           nuvcore::transversal::ITransversalObjectProvider* provider,
                                           std::map<std::string, std::string> parameters,
                                           nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                           std::shared_ptr<ConnectionTracker> connections);
    ~AbstractUnixSocketConnectionSupervisor() override;

    void SetReceiveTimeoutState(bool elapsed) { timeoutFlag_.set(elapsed); }
    bool IsReceiveTimeoutElapsed() const { return timeoutFlag_.get(); }

protected:
    nuvcore::transversal::ITransversalObjectProvider* provider_;
    std::map<std::string, std::string> parameters_;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_;
    std::shared_ptr<ConnectionTracker> connections_;
    ReceiveTimeoutFlag timeoutFlag_;
};

} // namespace sliceServer
