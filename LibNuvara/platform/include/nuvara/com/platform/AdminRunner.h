#pragma once

#include <string>
#include <vector>

namespace nuvara::platform {

// Runs a program with administrator rights, as the service's start and stop
// need. The program and its arguments always travel as an argument vector
// handed to the system unchanged; no shell ever reads them, so no value can
// turn into a command.
class AdminRunner
{
public:
    virtual ~AdminRunner();

    // The argument vector that runs `argv` with administrator rights (`argv`
    // itself when this process has them already). Empty, with *error set, when
    // there is no way to get them. Does not block.
    virtual std::vector<std::string> elevate(const std::vector<std::string>& argv,
                                             std::string* error) const = 0;

    // Runs `argv` with administrator rights and waits for it to end. Its exit
    // status (0 to 255, 128 + n when signal n ended it), or -1 when it could
    // not be started; *error (when not null) then tells why, and the reason is
    // logged at error priority.
    virtual int run(const std::vector<std::string>& argv, std::string* error = nullptr) const;

    // The process-wide runner of this platform (a SystemAdminRunner), never
    // destroyed.
    static AdminRunner& system();
};

} // namespace nuvara::platform
