#pragma once

// Helpers of the hardware status and device state tests.

#include "com/HardwareStatus.h"
#include "com/NuvHwStatus.h"

#include "Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace statustest {

enum class Word
{
    CFG,
    INF,
    WAR,
    ERR,
    EX1,
    EX2,
    EX3,
    EX4
};

inline std::string wordName(Word word)
{
    static const char* const names[] = {"CFG", "INF", "WAR", "ERR", "EX1", "EX2", "EX3", "EX4"};
    return names[static_cast<int>(word)];
}

// CFG, INF, WAR, ERR, EX1 to EX4.
inline std::array<std::uint32_t, 8> words(const nuvara::HardwareStatus& status)
{
    return {status.cfg(), status.inf(), status.war(), status.err(),
            status.ex1(), status.ex2(), status.ex3(), status.ex4()};
}

// A status decoded from its text form; the test fails when the text is refused.
inline nuvara::NuvHwStatus fromText(const std::string& text)
{
    nuvara::NuvHwStatus status;
    EXPECT_TRUE(status.setString(text.c_str())) << text;
    return status;
}

// Sends the lines of the device library's logger, down to trace, into a file
// of a fresh temporary folder, one bare message per line.
class LogCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/nuvstatusXXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        path_ = folder_ + "/lib.log";
        nuvcore::Log& root = nuvcore::Log::get("");
        nuvcore::Log& lib = nuvcore::Log::get("LibNuvara");
        rootLevel_ = root.level();
        libLevel_ = lib.level();
        rootPattern_ = root.pattern();
        root.setLevel(Poco::Message::PRIO_TRACE);
        lib.setLevel(Poco::Message::PRIO_TRACE);
        root.setPattern("%p|%t");
        root.setFilePath(path_);
        ASSERT_TRUE(root.isFileOutputEnabled());
    }

    void TearDown() override
    {
        nuvcore::Log& root = nuvcore::Log::get("");
        root.setFileOutputEnabled(false);
        root.setPattern(rootPattern_);
        root.setLevel(rootLevel_);
        nuvcore::Log::get("LibNuvara").setLevel(libLevel_);
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }

    std::string logText() const
    {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // True when the log holds exactly this line ("<priority>|<message>").
    bool logged(const std::string& line) const
    {
        const std::string text = "\n" + logText();
        return text.find("\n" + line + "\n") != std::string::npos;
    }

private:
    std::string folder_;
    std::string path_;
    std::string rootPattern_;
    Poco::Message::Priority rootLevel_ = Poco::Message::PRIO_INFORMATION;
    Poco::Message::Priority libLevel_ = Poco::Message::PRIO_INFORMATION;
};

} // namespace statustest
