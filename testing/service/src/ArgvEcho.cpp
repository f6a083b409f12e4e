#include "nuvtest/ArgvEcho.h"

#include "nuvtest/Files.h"

namespace nuvtest {

const std::string& argvEchoProgram()
{
    static const std::string path = NUVTEST_ARGV_ECHO;
    return path;
}

std::vector<std::string> readEchoedArguments(const std::string& path)
{
    const std::string bytes = readFile(path);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

} // namespace nuvtest
