#pragma once

#include <chrono>
#include <stop_token>

namespace nuvara::platform {
class AdminRunner;
}

// The service's command line, run with administrator rights. Static members
// only.
class NuvaraServiceTools
{
public:
    // The longest wait for the administrator command, the user's answer to
    // the password prompt included.
    static constexpr std::chrono::milliseconds kCommandLimit{30000};

    // Sets the log level of the service and of the driver to `level` by
    // running "<service program> set-log-level <level>" through `runner`
    // (null: the system's administrator runner, which may ask the user for
    // the rights). 0 turns logging off and keeps the stored level.
    // Blocks until the command ends, at most `limit` of real time (the
    // command runs in real time whatever clock the suite uses) or until
    // `stop` is requested: a command still running then is stopped (SIGTERM,
    // then SIGKILL) and reaped before the call returns. Never call it on the
    // GUI thread: the password prompt waits for the user.
    // True when the command ran and ended with exit status 0. False when the
    // rights could not be had (no pkexec), the prompt was refused or
    // cancelled (pkexec's exit status 126 or 127), the command failed, or
    // the wait ended first; each of these is logged as a warning.
    static bool changeLogLevelNuvService(int level, nuvara::platform::AdminRunner* runner = nullptr,
                                         std::chrono::milliseconds limit = kCommandLimit,
                                         std::stop_token stop = {});
};
