#pragma once

// Reading the print event log back: its entries without their line prefix.

#include <Poco/Environment.h>

#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace nuvtest {

// The entries of the print log, in order. Every line must carry the
// "YYYY-MM-DD>HH:MM:SS.mmm>host>pid>" prefix of this process (of `pid`, of
// any process for a negative one);
// a line that does not is kept whole behind "BAD LINE: ", so that a
// comparison shows it. The file channel's own rotation stamp, which it
// writes as the first line of a new file, is left out.
inline std::vector<std::string> printLogEntries(const std::string& path, long pid = ::getpid())
{
    const std::string stamp = "# Log file created/rotated ";
    std::string host;
    for (char c : Poco::Environment::nodeName()) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            host += '\\';
        host += c;
    }
    const std::regex prefix(R"(^\d{4}-\d{2}-\d{2}>\d{2}:\d{2}:\d{2}\.\d{3}>)" + host + ">" +
                            (pid < 0 ? std::string(R"(\d+)") : std::to_string(pid)) + ">");
    std::vector<std::string> entries;
    std::ifstream in(path);
    bool first = true;
    for (std::string line; std::getline(in, line); first = false) {
        if (first && line.rfind(stamp, 0) == 0)
            continue;
        std::smatch match;
        if (std::regex_search(line, match, prefix))
            entries.push_back(match.suffix());
        else
            entries.push_back("BAD LINE: " + line);
    }
    return entries;
}

} // namespace nuvtest
