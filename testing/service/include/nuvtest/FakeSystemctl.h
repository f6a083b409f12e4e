#pragma once

#include <string>
#include <vector>

namespace nuvtest {

// Path of the systemctl double (tools/fake-systemctl). Run inside a test root
// (NUVARA_ROOT set), it appends its arguments as one line, blank-separated, to
// <root>/systemctl-calls and ends with the status written in
// <root>/systemctl-status (0 when that file is missing).
const std::string& fakeSystemctlProgram();

// The calls recorded under the root folder `root`, one text per call, in order.
std::vector<std::string> readSystemctlCalls(const std::string& root);

// Makes the double end with `status` from now on.
void setSystemctlStatus(const std::string& root, int status);

} // namespace nuvtest
