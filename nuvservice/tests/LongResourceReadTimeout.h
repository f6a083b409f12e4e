#pragma once

#include "ServerSliceFixture.h"
#include "slice/server/unix-socket/connection/ResourceUnixSocketConnectionSupervisor.h"

#include <chrono>

namespace nuvtest {

// While it lives, resource connections made afterwards wait longer for their
// bytes than a client's hang guard: one that kept a thread while it waits
// would keep it past the guard.
class LongResourceReadTimeout
{
public:
    using Resource = sliceServer::ResourceUnixSocketConnectionSupervisor;
    LongResourceReadTimeout()
    {
        Resource::setReadTimeout(std::chrono::seconds(Client::kHangGuardSeconds + 10));
    }
    ~LongResourceReadTimeout() { Resource::setReadTimeout(Resource::kDefaultReadTimeout); }
    LongResourceReadTimeout(const LongResourceReadTimeout&) = delete;
    LongResourceReadTimeout& operator=(const LongResourceReadTimeout&) = delete;
};

} // namespace nuvtest
