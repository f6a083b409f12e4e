#pragma once

namespace nuvara::platform {
class AdminRunner;
}

// The service's command line, run with administrator rights. Static members
// only.
class NuvaraServiceTools
{
public:
    // Sets the log level of the service and of the driver to `level` by
    // running "<service program> set-log-level <level>" through `runner`
    // (null: the system's administrator runner, which may ask the user for
    // the rights). Blocks until the command ends. 0 turns logging off and
    // keeps the stored level. No result: a command that cannot run or fails
    // is logged as a warning.
    static void changeLogLevelNuvService(int level, nuvara::platform::AdminRunner* runner = nullptr);
};
