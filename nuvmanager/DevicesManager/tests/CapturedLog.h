#pragma once

// The manager's log lines of one test, captured into a file of its own, and
// how many of them hold a text.
#include <nuvtest/LogCapture.h>

#include <QTemporaryDir>

#include <algorithm>
#include <string>

namespace devicetest {

class CapturedLog
{
public:
    std::size_t linesWith(const std::string& part) const
    {
        const auto lines = log.lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    std::string text() const { return log.text(); }

private:
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
};

} // namespace devicetest
