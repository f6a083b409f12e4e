#pragma once

#include <Poco/Any.h>
#include <Poco/AutoPtr.h>
#include <Poco/FileChannel.h>
#include <Poco/Message.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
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
    // File output is refused (stays off) when the file cannot be opened, or when
    // its path names a symbolic link, a hard-linked file or anything but a
    // regular file. Folders that the logger creates get the rights 0700.
    void setFileOutputEnabled(bool enabled);
    bool isFileOutputEnabled() const;
    Poco::AutoPtr<Poco::FileChannel> fileOutput() const;
    void setCustomLogConfiguration(std::string purgeCount);

    // Never throws: an output that fails (disk full, file gone) loses the line.
    void log(Poco::Message::Priority priority, const char* file, int line, const std::string& text);
    void log(Poco::Message::Priority priority, const char* file, int line, std::string&& text);
    void dump(Poco::Message::Priority priority, const char* file, int line, const char* text,
              const void* data, std::size_t length);

    // On: a statement formats its line and queues it, and one thread writes
    // the queued lines of every logger to their outputs, a batch at a time,
    // within about a millisecond; a line of priority error or higher is
    // written, after every line before it, before its statement returns.
    // Off (the default): each statement writes its line; switching off
    // writes everything queued first, and so does the program's exit.
    // Called at a program's start and clean stop.
    static void setAsynchronous(bool enabled);
    static bool isAsynchronous();

private:
    explicit Log(const std::string& name);
    void write(Poco::Message::Priority priority, const char* file, int line, std::string&& text);
    friend class LogPrivate;
    std::unique_ptr<LogPrivate> d;
    // Mirror of the level, read without a lock by every statement.
    std::atomic<int> level_{Poco::Message::PRIO_INFORMATION};
};

inline bool Log::passes(Poco::Message::Priority priority) const
{
    return static_cast<int>(priority) <= level_.load(std::memory_order_relaxed);
}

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
    // The slow paths, run only by a stream whose priority passes.
    void appendBool(bool value);
    void appendChar(char value);
    void appendSigned(long long value);
    void appendUnsigned(unsigned long long value);
    void appendDouble(double value);
    void appendText(const char* text);
    void appendPointer(const void* pointer);
    void write() noexcept;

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
    // The registered logger of that name (null: the root), created on first use; takes no lock once it
    // exists.
    static Log* find(const char* loggerName);

    LogContext context_;
};

// The level is tested once, when the stream is made; a filtered stream skips
// every conversion and writes nothing.
inline LogStream::LogStream(const LogContext& context)
    : context_(context), active_(context.logger != nullptr && context.logger->passes(context.priority))
{
}

inline LogStream::LogStream(LogStream&& other) noexcept
    : context_(other.context_), active_(std::exchange(other.active_, false)),
      buffer_(std::move(other.buffer_))
{
}

inline LogStream::~LogStream()
{
    if (active_) {
        write();
    }
}

inline LogStream& LogStream::operator<<(bool value)
{
    if (active_) {
        appendBool(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(char value)
{
    if (active_) {
        appendChar(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(short value)
{
    if (active_) {
        appendSigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(unsigned short value)
{
    if (active_) {
        appendSigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(int value)
{
    if (active_) {
        appendSigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(unsigned int value)
{
    if (active_) {
        appendUnsigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(long value)
{
    if (active_) {
        appendSigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(unsigned long value)
{
    if (active_) {
        appendUnsigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(long long value)
{
    if (active_) {
        appendSigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(unsigned long long value)
{
    if (active_) {
        appendUnsigned(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(float value)
{
    if (active_) {
        appendDouble(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(double value)
{
    if (active_) {
        appendDouble(value);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(const char* text)
{
    if (active_) {
        appendText(text);
    }
    return *this;
}

inline LogStream& LogStream::operator<<(const std::string& text)
{
    if (active_) {
        buffer_ += text;
    }
    return *this;
}

inline LogStream& LogStream::operator<<(const std::string* text)
{
    if (active_) {
        if (text != nullptr) {
            buffer_ += *text;
        } else {
            appendText(nullptr);
        }
    }
    return *this;
}

inline LogStream& LogStream::operator<<(const void* pointer)
{
    if (active_) {
        appendPointer(pointer);
    }
    return *this;
}

inline LogMessage::LogMessage(const char* loggerName, Poco::Message::Priority priority, const char* file,
                              int line)
    : context_{find(loggerName), priority, file, line}
{
}

inline LogStream LogMessage::log() const
{
    return LogStream(context_);
}

} // namespace nuvcore

// Shorthand used across the suite: NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE) << "text";
#define NUV_LOG(logger, priority) ::nuvcore::LogMessage((logger), (priority), __FILE__, __LINE__).log()
