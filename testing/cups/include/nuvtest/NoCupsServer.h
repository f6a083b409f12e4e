#pragma once

#include "nuvtest/TestRoot.h"

#include <optional>
#include <string>

namespace nuvtest {

// A CUPS client that reaches no scheduler, the system's included: for the
// object's lifetime CUPS_SERVER names a socket that does not exist (and so
// does it for the programs a test starts), and libcups of the calling thread
// forgets the server it had cached. The previous value comes back after.
class NoCupsServer
{
public:
    NoCupsServer();
    ~NoCupsServer();
    NoCupsServer(const NoCupsServer&) = delete;
    NoCupsServer& operator=(const NoCupsServer&) = delete;

private:
    TempDir dir_;
    std::optional<std::string> previous_;
};

} // namespace nuvtest
