#pragma once

#include <nuvservice/slice/server/request/IRequestSupervisor.h>

#include <functional>
#include <map>
#include <string>

namespace sliceServer {

// Where a request connection gets its request supervisors: given the object
// provider, the out entry point, the connection factory's copy of the
// parameter map and whether the connection is a TCP one, the maker that the
// connection calls for each request.
using RequestSupervisorSource =
    std::function<RequestSupervisorMaker(nuvcore::transversal::ITransversalObjectProvider* provider,
                                         nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                         const std::map<std::string, std::string>& parameters, bool tcp)>;

} // namespace sliceServer
