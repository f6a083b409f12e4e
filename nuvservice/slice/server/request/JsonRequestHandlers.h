#pragma once

#include <nuvservice/slice/server/request/IRequestHandler.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

class InternalRequestHandler;
class SdkRequestHandler;

// The two request handlers a JSON-RPC request is offered to, in order: the
// SDK services, then the internal slice calls. Made once per connection and
// shared by the request supervisors of its requests, so that a request does
// not build the services (and read the add-on settings) again. Used by one
// thread at a time, like the handlers themselves.
struct JsonRequestHandlers
{
    // Provider and entry point are not owned and must outlive the handlers;
    // overTcp as for JsonRequestSupervisor.
    JsonRequestHandlers(nuvcore::transversal::IProviderTransversalObject* provider,
                        nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                        const std::map<std::string, std::string>& properties, bool overTcp);
    ~JsonRequestHandlers();
    JsonRequestHandlers(const JsonRequestHandlers&) = delete;
    JsonRequestHandlers& operator=(const JsonRequestHandlers&) = delete;

    std::unique_ptr<InternalRequestHandler> internal;
    std::unique_ptr<SdkRequestHandler> sdk;
};

} // namespace sliceServer
