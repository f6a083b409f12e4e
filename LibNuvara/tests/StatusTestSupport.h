#pragma once

// Helpers of the hardware status and device state tests.

#include <nuvara/com/HardwareStatus.h>
#include <nuvara/com/NuvHwStatus.h>

#include <nuvcore/Log.h>

#include <gtest/gtest.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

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
// of a fresh temporary folder, one "<priority>|<message>" line per statement.
class LogCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_.emplace("nuvstatus");
        capture_.emplace(*folder_ / "lib.log", Poco::Message::PRIO_TRACE, "%p|%t", Poco::Message::PRIO_TRACE);
        ASSERT_TRUE(nuvcore::Log::get("").isFileOutputEnabled());
    }

    void TearDown() override
    {
        capture_.reset();
        folder_.reset();
    }

    std::string logText() const { return capture_ ? capture_->text() : std::string(); }

    // True when the log holds exactly this line ("<priority>|<message>").
    bool logged(const std::string& line) const { return capture_ && capture_->logged(line); }
    // True when the text shows in a line or in the bytes of a dump.
    bool reveals(const std::string& part) const { return capture_ && capture_->reveals(part); }

private:
    std::optional<nuvtest::TempDir> folder_;
    std::optional<nuvtest::LogCapture> capture_;
};

} // namespace statustest
