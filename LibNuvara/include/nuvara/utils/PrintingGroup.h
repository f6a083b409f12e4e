#pragma once

#include <string>
#include <sys/types.h>

namespace nuvara {

// The group of the printing system, whose filters read the suite's printer
// files: "_lp" where it exists, else "lp" (the group CUPS filters run in on
// Debian). The one place where the suite looks groups up. Any thread.
class PrintingGroup
{
public:
    PrintingGroup() = delete;

    enum class Lookup
    {
        Found,
        Missing,
        Failed
    };

    // "_lp", or "lp" when only that exists; "_lp" when neither does (a
    // look-up of it then answers Missing).
    static std::string name();

    // The group id of `group`; on Failed, error holds the system error.
    static Lookup lookUp(const std::string& group, gid_t& gid, int& error);
};

} // namespace nuvara
