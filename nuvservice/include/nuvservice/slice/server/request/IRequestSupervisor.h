#pragma once

#include <nuvservice/slice/server/request/RequestPeer.h>

#include <functional>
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

// Gathers the bytes of one JSON-RPC request from a connection and answers it.
// A connection supervisor feeds every received chunk with PushData, asks after
// each chunk whether a whole request is there, has it processed, sends the
// reply and starts the next request in a new supervisor with the remainder.
class IRequestSupervisor
{
public:
    virtual ~IRequestSupervisor() = default;

    // Appends received bytes unchanged.
    virtual void PushData(const char* data, size_t length) = 0;
    // The bytes gathered so far.
    virtual const std::string& GetData() const = 0;
    // True once the gathered bytes can begin a JSON-RPC request.
    virtual bool IsRpcRequestTypeValid() = 0;
    // True when a whole request is gathered; its length goes to *length.
    virtual bool IsRpcRequestComplete(int* length) = 0;
    // Answers the first `length` bytes; *reply holds the whole reply text.
    virtual void ProcessRpcRequest(int length, std::string* reply) = 0;
    // True once the gathered bytes passed the request size cap: *reply then
    // holds the error reply to send before the connection is closed.
    virtual bool IsRequestOversized(std::string* reply) = 0;
    // The bytes gathered after the first `length`: the start of the next
    // request on the same connection.
    virtual std::string GetRemainder(int length) const = 0;
    // Who sent the request, told by the connection before the first chunk;
    // a supervisor that is not told treats the sender as unknown.
    virtual void SetPeer(const RequestPeer& peer) { (void)peer; }
    // The reply of the processed request could not be sent: its client has
    // gone. Told before the connection ends.
    virtual void ReplyNotDelivered() {}
};

// Makes a fresh request supervisor for each request of a connection.
using RequestSupervisorMaker = std::function<std::unique_ptr<IRequestSupervisor>()>;

// The service's own JSON-RPC request supervisor over the object provider, the
// outbound bus entry point and the server's parameter map.
std::unique_ptr<IRequestSupervisor>
makeJsonRequestSupervisor(nuvcore::transversal::ITransversalObjectProvider* provider,
                          nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                          const std::map<std::string, std::string>& parameters);

// The same for a connection of the TCP request server when overTcp is true:
// there the internal slice calls and the add-on service are not offered and
// answer -32601. The three-argument form serves the local request socket.
std::unique_ptr<IRequestSupervisor>
makeJsonRequestSupervisor(nuvcore::transversal::ITransversalObjectProvider* provider,
                          nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                          const std::map<std::string, std::string>& parameters, bool overTcp);

} // namespace sliceServer
