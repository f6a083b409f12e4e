#pragma once

#include <string>
#include <vector>

namespace nuvtest {

// Path of the helper program that writes its arguments into a file. Run as
// `argvEchoProgram() [--linger] [--ignore-term] [--exit=N] OUT [ARG...]`, it
// writes every ARG followed by a NUL byte into OUT (through a temporary file
// renamed over OUT, so a reader never sees half of it), then ends with status
// N (0 by default), or with --linger waits until a signal ends it (SIGTERM is
// ignored with --ignore-term, which is set up before OUT is written).
const std::string& argvEchoProgram();

// The arguments the helper wrote into `path`; empty when the file is missing.
std::vector<std::string> readEchoedArguments(const std::string& path);

} // namespace nuvtest
