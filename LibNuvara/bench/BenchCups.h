#pragma once

// The reservations ask CUPS whether a job runs on the printer's queue; a
// benchmark must not depend on (nor disturb) a scheduler of the system, so
// CUPS is pointed at a socket that does not exist, in an empty folder of the
// benchmark's own that goes when the program ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace benchsupport {

inline void detachFromCups()
{
    static const struct NoCupsServer
    {
        NoCupsServer()
        {
            char pattern[] = "/tmp/nuvbench-XXXXXX";
            if (const char* made = ::mkdtemp(pattern)) {
                folder = made;
            }
            const std::string socket = (folder.empty() ? std::string("/tmp") : folder) + "/no-cupsd.sock";
            ::setenv("CUPS_SERVER", socket.c_str(), 1);
        }
        ~NoCupsServer()
        {
            std::error_code ignored;
            if (!folder.empty()) {
                std::filesystem::remove(folder, ignored);
            }
        }
        std::string folder;
    } noCups;
    (void)noCups;
}

} // namespace benchsupport
