#pragma once

#include <nuvcore/Log.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nuvtest {

// Captures what the loggers write into a file of the test's own, one line per
// statement in the given pattern ("<priority letter> <text>" unless told),
// with "LibNuvara" at the given level and, when one is given, the root (and so
// every logger that shares its chain) at rootLevel first. The logging
// variables are cleared, since they would win over what the capture sets.
// When the object goes, the pattern, the levels it set, the root's file output
// and the variables are as they were before.
class LogCapture
{
public:
    explicit LogCapture(std::string path, Poco::Message::Priority level = Poco::Message::PRIO_TRACE,
                        std::string pattern = "%q %t",
                        std::optional<Poco::Message::Priority> rootLevel = std::nullopt)
        : path_(std::move(path))
    {
        for (Variable& variable : variables_) {
            if (const char* value = std::getenv(variable.name)) {
                variable.value = value;
                unsetenv(variable.name);
            }
        }
        nuvcore::Log& root = nuvcore::Log::get("");
        nuvcore::Log& lib = nuvcore::Log::get("LibNuvara");
        previousPattern_ = root.pattern();
        previousLibLevel_ = lib.level();
        if (root.isFileOutputEnabled()) {
            previousFile_ = root.filePath();
        }
        // The root's level reaches every logger of its chain, so it goes first
        // and the device library's own level last.
        if (rootLevel) {
            previousRootLevel_ = root.level();
            root.setLevel(*rootLevel);
        }
        root.setPattern(pattern);
        root.setFilePath(path_);
        root.setFileOutputEnabled(true);
        lib.setLevel(level);
    }
    ~LogCapture()
    {
        nuvcore::Log& root = nuvcore::Log::get("");
        if (previousFile_) {
            root.setFilePath(*previousFile_);
        } else {
            root.setFileOutputEnabled(false);
        }
        root.setPattern(previousPattern_);
        if (previousRootLevel_) {
            root.setLevel(*previousRootLevel_);
        }
        nuvcore::Log::get("LibNuvara").setLevel(previousLibLevel_);
        for (const Variable& variable : variables_) {
            if (variable.value) {
                setenv(variable.name, variable.value->c_str(), 1);
            }
        }
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& path() const { return path_; }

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

    // Whether `part` shows anywhere in the log: in a line as written, or in
    // the bytes of a hex dump (Log::dump), whose rows of 16 bytes may cut it
    // in two and show its bytes in hexadecimal only.
    bool reveals(const std::string& part) const
    {
        std::string dumped;
        for (const std::string& line : lines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
            std::string row;
            if (!dumpRow(line, row)) {
                dumped += '\n';
                continue;
            }
            dumped += row;
        }
        return dumped.find(part) != std::string::npos;
    }

private:
    // The bytes of a dump row "0010  65 74 0D ...  et.": a four-digit offset,
    // two blanks, then up to 16 bytes, an extra blank after the eighth.
    static bool dumpRow(const std::string& line, std::string& bytes)
    {
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        if (line.size() < 8 || !hex(line[0]) || !hex(line[1]) || !hex(line[2]) || !hex(line[3]) ||
            line.compare(4, 2, "  ") != 0) {
            return false;
        }
        for (std::size_t i = 0; i < 16; ++i) {
            const std::size_t at = 6 + 3 * i + (i >= 8 ? 1 : 0);
            if (at + 2 > line.size() || !hex(line[at]) || !hex(line[at + 1]) ||
                (at + 2 < line.size() && line[at + 2] != ' ')) {
                break;
            }
            bytes.push_back(static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16)));
        }
        return !bytes.empty();
    }

    struct Variable
    {
        const char* name;
        std::optional<std::string> value;
    };

    std::string path_;
    Variable variables_[3] = {{"NUVARA_LOG_FILE", {}}, {"NUVARA_LOG_LEVEL", {}}, {"NUVARA_LOG_PATTERN", {}}};
    std::string previousPattern_;
    Poco::Message::Priority previousLibLevel_ = Poco::Message::PRIO_INFORMATION;
    std::optional<Poco::Message::Priority> previousRootLevel_;
    std::optional<std::string> previousFile_;
};

} // namespace nuvtest
