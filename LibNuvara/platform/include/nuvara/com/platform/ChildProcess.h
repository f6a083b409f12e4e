#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace nuvara::platform {

// Starting programs from an argument vector, never through a shell: every
// element reaches the program as one argument, byte for byte, whatever it
// holds (blanks, quotes, ";", "$(...)").
class ChildProcess
{
public:
    ChildProcess() = delete;

    // Starts argv[0] (searched in PATH when it holds no "/") with the whole
    // vector as its arguments and the caller's environment. With `detached`
    // the child gets a session of its own and /dev/null as its standard
    // input, output and error, so it outlives a closed terminal. Returns the
    // child's pid, or -1 with *error set (empty vector, program missing or
    // not executable).
    static pid_t spawn(const std::vector<std::string>& argv, bool detached, std::string* error);

    // Waits for a child started by spawn(): its exit status (0 to 255), 128 + n
    // when signal n ended it, or -1 when it cannot be waited for.
    static int wait(pid_t pid);

    // True while the process exists and has not ended. A child of this process
    // that ended is reaped here; a zombie of another parent counts as ended.
    static bool isAlive(pid_t pid);

    // The fields of /proc/<pid>/stat that follow the command name, the state
    // (field 3) first; empty when the file cannot be read.
    static std::vector<std::string> procStatFields(pid_t pid);

    // The argument vector as one line for log messages, each argument quoted.
    static std::string describe(const std::vector<std::string>& argv);
};

} // namespace nuvara::platform
