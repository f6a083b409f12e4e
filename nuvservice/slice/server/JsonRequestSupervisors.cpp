/*
 * Supplies a function that, called for a connection, returns a maker of one JSON supervisor per
 * request.
 */
#include <nuvservice/slice/server/JsonRequestSupervisors.h>

#include "slice/server/request/JsonRequestHandlers.h"
#include <nuvcore/transversal/ITransversalObjectProvider.h>
#include <nuvservice/slice/server/request/JsonRequestSupervisor.h>

namespace sliceServer {

RequestSupervisorSource jsonRequestSupervisors()
{
    return [](nuvcore::transversal::ITransversalObjectProvider* provider,
              nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
              const std::map<std::string, std::string>& parameters, bool tcp) {
        // The connection's requests share one set of handlers, made for its first request.
        auto handlers = std::make_shared<std::shared_ptr<JsonRequestHandlers>>();
        // The parameters are copied into the maker; the provider and entry point stay raw pointers
        // and must outlive it.
        return RequestSupervisorMaker([provider, outEntryPoint, parameters, tcp, handlers] {
            // Copies of the maker share the outer pointer, so handlers made through one copy serve
            // the others too.
            if (*handlers == nullptr)
                *handlers = std::make_shared<JsonRequestHandlers>(provider, outEntryPoint, parameters, tcp);
            return std::unique_ptr<IRequestSupervisor>(std::make_unique<JsonRequestSupervisor>(*handlers));
        });
    };
}

} // namespace sliceServer
