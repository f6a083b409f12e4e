#pragma once

#include <Poco/Any.h>
#include <Poco/AutoPtr.h>
#include <Poco/FileChannel.h>
#include <Poco/Message.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace nuvcore {

class LogPrivate;

// A named logger of the process over the Poco logging framework.
//
// Loggers are created on first use by get() and live until the process ends.
// A logger whose name is empty (the root) or begins with "/" (a separate root)
// owns its output chain; every other logger writes through the root's chain.
// NUVARA_LOG_LEVEL and NUVARA_LOG_PATTERN bind every logger; NUVARA_LOG_CONSOLE
// and NUVARA_LOG_FILE bind the roots. A non-empty variable wins over what the
// program sets. Every member may be called from any thread.
class Log
{
public:
    static Log& get(const std::string& name);

    virtual ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    Log& root();
    bool isRoot() const;
    const std::string& name() const;

    void setLevel(Poco::Message::Priority priority);
    Poco::Message::Priority level() const;
    // True when a message of this priority would be written.
    bool passes(Poco::Message::Priority priority) const;
    void setEnabled(bool enabled);
    bool isEnabled() const;

    void setPattern(const std::string& pattern);
    std::string pattern() const;
    void setPriorityNames(const std::string& names);
    std::string priorityNames() const;

    void setConsoleOutputEnabled(bool enabled);
    bool isConsoleOutputEnabled() const;

    void setFilePath(const std::string& path);
    std::string filePath() const;
    void setFileOutputEnabled(bool enabled);
    bool isFileOutputEnabled() const;
    Poco::AutoPtr<Poco::FileChannel> fileOutput() const;
    void setCustomLogConfiguration(std::string purgeCount);

    void setDebugViewEnabled(bool enabled);
    bool isDebugViewEnabled() const;

    void log(Poco::Message::Priority priority, const char* file, int line, const std::string& text);
    void dump(Poco::Message::Priority priority, const char* file, int line, const char* text, const void* data,
              std::size_t length);

private:
    explicit Log(const std::string& name);
    friend class LogPrivate;
    std::unique_ptr<LogPrivate> d;
};

struct LogContext
{
    Log* logger = nullptr;
    Poco::Message::Priority priority = Poco::Message::PRIO_INFORMATION;
    const char* file = nullptr;
    int line = 0;
};

// Collects one line with << and writes it when destroyed (end of statement).
// A stream whose priority the logger filters out formats nothing.
class LogStream
{
public:
    explicit LogStream(const LogContext& context);
    LogStream(LogStream&& other) noexcept;
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    virtual ~LogStream();

    LogStream& operator<<(bool value);
    LogStream& operator<<(char value);
    LogStream& operator<<(short value);
    LogStream& operator<<(unsigned short value);
    LogStream& operator<<(int value);
    LogStream& operator<<(unsigned int value);
    LogStream& operator<<(long value);
    LogStream& operator<<(unsigned long value);
    LogStream& operator<<(long long value);
    LogStream& operator<<(unsigned long long value);
    LogStream& operator<<(float value);
    LogStream& operator<<(double value);
    LogStream& operator<<(const char* text);
    LogStream& operator<<(const std::string& text);
    LogStream& operator<<(const std::string* text);
    LogStream& operator<<(const void* pointer);

private:
    LogContext context_;
    bool active_ = false;
    std::string buffer_;
};

// One log statement: LogMessage("LibNuvara", prio, __FILE__, __LINE__).log() << "text " << value;
class LogMessage
{
public:
    using Arg = Poco::Any;

    LogMessage(const char* loggerName, Poco::Message::Priority priority, const char* file, int line);

    LogStream log() const;
    void dump(const char* text, const void* data, std::size_t length) const;

    // Writes a whole line formatted with Poco::format placeholders ("%s", "%d", "%?d").
    template <typename... Args>
    void log(const char* format, const Args&... args) const
    {
        if (!context_.logger->passes(context_.priority)) {
            return;
        }
        std::vector<Arg> packed{Arg(args)...};
        context_.logger->log(context_.priority, context_.file, context_.line, _format(format, packed));
    }

    static std::string _format(const char* format, const std::vector<Arg>& args);

private:
    LogContext context_;
};

} // namespace nuvcore

// Shorthand used across the suite: NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE) << "text";
#define NUV_LOG(logger, priority) ::nuvcore::LogMessage((logger), (priority), __FILE__, __LINE__).log()
