#include "nuvtest/FakeSystemctl.h"

#include <fstream>

namespace nuvtest {

const std::string& fakeSystemctlProgram()
{
    static const std::string path = NUVTEST_FAKE_SYSTEMCTL;
    return path;
}

std::vector<std::string> readSystemctlCalls(const std::string& root)
{
    std::ifstream in(root + "/systemctl-calls");
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) {
        calls.push_back(line);
    }
    return calls;
}

void setSystemctlStatus(const std::string& root, int status)
{
    std::ofstream(root + "/systemctl-status", std::ios::trunc) << status << "\n";
}

} // namespace nuvtest
