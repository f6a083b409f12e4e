#pragma once

#include "Log.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace nuvtest {

// Captures what the loggers write, one "<priority letter> <text>" line per
// statement, into a file of the test's own, with "LibNuvara" at the given
// level; the level goes back to information and file output off when the
// object goes. The logging variables are cleared, since they would win over
// what the capture sets.
class LogCapture
{
public:
    explicit LogCapture(std::string path, Poco::Message::Priority level = Poco::Message::PRIO_TRACE)
        : path_(std::move(path))
    {
        for (const char* variable : {"NUVARA_LOG_FILE", "NUVARA_LOG_LEVEL", "NUVARA_LOG_PATTERN"}) {
            unsetenv(variable);
        }
        nuvcore::Log& root = nuvcore::Log::get("");
        root.setPattern("%q %t");
        root.setFilePath(path_);
        root.setFileOutputEnabled(true);
        nuvcore::Log::get("LibNuvara").setLevel(level);
    }
    ~LogCapture()
    {
        nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_INFORMATION);
        nuvcore::Log::get("").setFileOutputEnabled(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    bool logged(const std::string& line) const
    {
        for (const std::string& written : lines()) {
            if (written == line) {
                return true;
            }
        }
        return false;
    }
    bool loggedContaining(const std::string& part) const
    {
        for (const std::string& written : lines()) {
            if (written.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::string text() const
    {
        std::string text;
        for (const std::string& line : lines()) {
            text += line + "\n";
        }
        return text;
    }
    void clear() const { std::ofstream(path_, std::ios::trunc).close(); }

private:
    std::string path_;
};

} // namespace nuvtest
