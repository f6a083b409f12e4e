/*
 * Builds and releases one connection's pair of handlers; both get the same provider, entry point
 * and overTcp flag, but only the internal one takes the properties.
 */
#include "slice/server/request/JsonRequestHandlers.h"

#include "slice/server/request/internal/InternalRequestHandler.h"
#include "slice/server/request/sdk/SdkRequestHandler.h"

namespace sliceServer {

JsonRequestHandlers::JsonRequestHandlers(nuvcore::transversal::IProviderTransversalObject* provider,
                                         nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                         const std::map<std::string, std::string>& properties, bool overTcp)
    : internal(std::make_unique<InternalRequestHandler>(provider, outEntryPoint, properties, overTcp)),
      sdk(std::make_unique<SdkRequestHandler>(provider, outEntryPoint, overTcp))
{
}

// Defined here, where both handler types are complete, because unique_ptr cannot delete a
// forward-declared type.
JsonRequestHandlers::~JsonRequestHandlers()
{
    sdk.reset();
    internal.reset();
}

} // namespace sliceServer
