#pragma once

#include <nuvservice/slice/server/RequestSupervisorSource.h>

namespace sliceServer {

// The service's JSON-RPC request supervisors (makeJsonRequestSupervisor),
// told whether their connection is a TCP one.
RequestSupervisorSource jsonRequestSupervisors();

} // namespace sliceServer
