#pragma once

#include <string>
#include <vector>

// The process entry of the service programs: marks the device library as
// running inside the service, binds the shared service client to the maker's
// brand and runs TRMXService. A POCO exception that escapes is written to
// standard error and gives 70. The slice builders are registered before.
int runServiceEntry(int argc, char** argv);

// The command line (program name first) as the framework is given it: the
// options first, wherever they stood, then "--" and the other arguments in
// their order, so that a negative number ("set-log-level -1") stays an
// argument while "--config FILE" after the command is still an option. An
// argument after a "--" of the caller's is never an option. When an option's
// value is missing the line is left unchanged.
std::vector<std::string> orderServiceArguments(const std::vector<std::string>& arguments);
