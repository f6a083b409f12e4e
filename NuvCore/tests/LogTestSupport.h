#pragma once

// Helpers of the logger tests. The logger registry is process-wide and reads
// the logging variables once, when a logger is created; every case therefore
// runs in a fresh copy of the test program (a re-executed death-test child),
// whatever way the test binary is started.

#include <nuvcore/Log.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace logtest {

using Priority = Poco::Message::Priority;

// Failures found inside the child, written to its standard error (which the
// parent shows when the child exits non-zero).
class Child
{
public:
    // A fresh folder that NUVARA_ROOT points to; removed when the child ends.
    std::string root;

    void check(bool ok, const std::string& what)
    {
        if (!ok) {
            ++failures;
            std::cerr << "FAILED: " << what << '\n';
        }
    }

    template <typename A, typename B>
    void equal(const A& actual, const B& expected, const std::string& what)
    {
        if (!(actual == expected)) {
            ++failures;
            std::cerr << "FAILED: " << what << ": got [" << printable(actual) << "], expected ["
                      << printable(expected) << "]\n";
        }
    }

    int failures = 0;

private:
    template <typename T>
    static auto printable(const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            std::string joined;
            for (const std::string& line : value) {
                joined += (joined.empty() ? "" : " | ") + line;
            }
            return joined;
        } else {
            return value;
        }
    }
};

[[noreturn]] inline void runChild(const std::function<void(Child&)>& body)
{
    for (const char* variable :
         {"NUVARA_LOG_LEVEL", "NUVARA_LOG_PATTERN", "NUVARA_LOG_CONSOLE", "NUVARA_LOG_FILE"}) {
        unsetenv(variable);
    }
    std::string folder = (std::filesystem::temp_directory_path() / "nuvlog-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::cerr << "FAILED: mkdtemp\n";
        std::_Exit(2);
    }
    setenv("NUVARA_ROOT", folder.c_str(), 1);
    Child child;
    child.root = folder;
    body(child);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(child.failures == 0 ? 0 : 1);
}

// Runs `body` in a fresh process with the logging variables unset and
// NUVARA_ROOT set to a new temporary folder; the test fails when any check of
// the body fails or the child dies.
inline void inFreshProcess(const std::function<void(Child&)>& body,
                           const std::source_location& where = std::source_location::current())
{
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "fresh process");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runChild(body), ::testing::ExitedWithCode(0), "");
}

// True when `text` has the given shape: "#" stands for one digit, "*" for one
// or more digits, every other character for itself.
inline bool fitsShape(std::string_view text, std::string_view shape)
{
    const auto digit = [&text](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    std::size_t at = 0;
    for (const char s : shape) {
        if (s == '#' || s == '*') {
            if (!digit(at)) {
                return false;
            }
            ++at;
            while (s == '*' && digit(at)) {
                ++at;
            }
        } else if (at < text.size() && text[at] == s) {
            ++at;
        } else {
            return false;
        }
    }
    return at == text.size();
}

inline std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Sends std::clog, where Poco's console channel writes, into a string.
class ClogCapture
{
public:
    ClogCapture() : previous_(std::clog.rdbuf(captured_.rdbuf())) {}
    ~ClogCapture() { std::clog.rdbuf(previous_); }
    ClogCapture(const ClogCapture&) = delete;
    ClogCapture& operator=(const ClogCapture&) = delete;

    std::string text() const { return captured_.str(); }

private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

// Points the root at a file of the child's folder with a bare pattern, so each
// statement gives one line with only what the test looks at.
inline std::string captureRootInFile(Child& child, const std::string& pattern = "%t")
{
    nuvcore::Log& root = nuvcore::Log::get("");
    const std::string path = child.root + "/capture.log";
    root.setPattern(pattern);
    root.setFilePath(path);
    child.check(root.isFileOutputEnabled(), "file output on at " + path);
    return path;
}

} // namespace logtest
