/*
 * Points CUPS_SERVER at a socket path in a fresh temporary folder where nothing listens, keeping
 * the old value so the destructor can put it back or unset it.
 */
#include "nuvtest/NoCupsServer.h"

#include <cups/cups.h>

#include <cstdlib>

namespace nuvtest {

NoCupsServer::NoCupsServer() : dir_("nuvtest-nocups")
{
    if (const char* previous = std::getenv("CUPS_SERVER")) {
        previous_ = previous;
    }
    ::setenv("CUPS_SERVER", (dir_ / "no-cupsd.sock").c_str(), 1);
    cupsSetServer(nullptr);
}

NoCupsServer::~NoCupsServer()
{
    if (previous_) {
        ::setenv("CUPS_SERVER", previous_->c_str(), 1);
    } else {
        ::unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
}

} // namespace nuvtest
