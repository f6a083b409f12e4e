#include "slice/server/JsonRequestSupervisors.h"

namespace sliceServer {

RequestSupervisorSource jsonRequestSupervisors()
{
    return [](nuvcore::transversal::ITransversalObjectProvider* provider,
              nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
              const std::map<std::string, std::string>& parameters, bool tcp) {
        return RequestSupervisorMaker([provider, outEntryPoint, parameters, tcp] {
            return makeJsonRequestSupervisor(provider, outEntryPoint, parameters, tcp);
        });
    };
}

} // namespace sliceServer
