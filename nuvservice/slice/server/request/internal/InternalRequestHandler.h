#pragma once

#include "slice/server/request/internal/HeldPrintJob.h"
#include <nuvservice/slice/server/request/IRequestHandler.h>
#include <nuvservice/slice/server/request/RequestConstants.h>
#include <nuvservice/slice/server/request/RequestPeer.h>

#include <Poco/JSON/Object.h>
#include <Poco/SharedPtr.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

class InternalObjectSerializer;

// Carries a JSON-RPC request out as one call of the slice method of its full
// name over the inter-slice bus: "params" become the in-object, the
// out-object becomes "result", the slice's service error code is translated
// into a request error. Takes every request (ProcessRequest is always true).
// Both call objects are registered for the call only and are unregistered
// and freed whatever happens. Over TCP it calls nothing: every well-formed
// request is answered -32601. "ServerSlice.StartRequestTcpServer" and a
// "ServerSlice.SetRequestTcpParam" of "RequestServer.tcpaddress" are
// answered -32602 unless the peer is root. A "PrintSlice.AddJob" for a
// printer that the service does not supervise is answered 1302. Used by one thread at a time; no
// lock.
class InternalRequestHandler : public IRequestHandler
{
public:
    using RequestHeader = std::map<std::string, std::string>;
    using ReplyHeader = std::map<std::string, std::string>;

    enum RpcRequestHeaderValueKey : int
    {
        SliceName = 0,
        Method = 1,
        Params = 2,
    };

    // The registry is the provider's "RegisteredObjectProvider"; provider,
    // registry and entry point are required and not owned.
    InternalRequestHandler(nuvcore::transversal::IProviderTransversalObject* provider,
                           nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                           const std::map<std::string, std::string>& properties, bool overTcp = false);
    ~InternalRequestHandler() override;
    InternalRequestHandler(const InternalRequestHandler&) = delete;
    InternalRequestHandler& operator=(const InternalRequestHandler&) = delete;

    bool ProcessRequest(const Poco::JSON::Object& request, std::string* reply) override;
    // The peer of the requests that follow (unknown until set).
    void SetPeer(const RequestPeer& peer) { peer_ = peer; }
    // Removes the print job the connection's calls worked on (HeldPrintJob).
    void ReplyNotDelivered() override;

    // 0, or -32600 for a bad header, -32700 when reading it throws.
    RequestConstants::Error _DeserializeRequestHeader(const Poco::JSON::Object& request,
                                                      RequestHeader* header);
    static std::string _GetRequestHeaderValue(const RequestHeader& header, RpcRequestHeaderValueKey which);
    RequestConstants::Error _ExecuteRequest(const std::string& slice, const std::string& method,
                                            std::string* params, Poco::SharedPtr<Poco::JSON::Object> result);
    static std::string _SerializeReplyHeader(const ReplyHeader& header,
                                             Poco::SharedPtr<Poco::JSON::Object> result, bool headerFailed,
                                             bool failed);

private:
    // An AddJob for a printer that the service has settled not to supervise
    // (never supervised, supervision stopped, held by another service):
    // refused with 1302 before any job is made.
    bool refusesUnsupervised(const Poco::Any& in) const;
    // AddJob and PrintFace of the connection's job that names its CUPS job
    // ("JobUuid"): the cards of that CUPS job, over all its runs, that its
    // record counts as printed ("printedCards", beside "content", or a
    // string in a cancel's "data").
    void addCardsPrinted(Poco::SharedPtr<Poco::JSON::Object> result, bool asText) const;
    // A call the Print slice answered with the job's cancel: the event the
    // operator cancelled the job at and whether the card at hand may have
    // printed ("event", "cardMayHavePrinted"), when the slice gave them.
    static void addCancelDetails(const Poco::Any& out, Poco::SharedPtr<Poco::JSON::Object> result);

    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::IObjectManager* registry_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_;
    std::unique_ptr<InternalObjectSerializer> serializer_;
    bool overTcp_;
    RequestPeer peer_;
    HeldPrintJob heldJob_;
};

} // namespace sliceServer
