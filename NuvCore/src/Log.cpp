#include <nuvcore/Log.h>

#include "LogPrivate.h"
#include "LogRegistry.h"
#include "LogWriter.h"

#include <Poco/Format.h>
#include <Poco/Thread.h>
#include <Poco/Timestamp.h>

#include <exception>

namespace nuvcore {

namespace {

// Each thread fills one message for all its lines: a fresh Poco::Message
// asks the system for the process id and allocates its fields every time.
Poco::Message& threadMessage()
{
    thread_local Poco::Message message;
    return message;
}

} // namespace

Log& Log::get(const std::string& name)
{
    return LogRegistry::instance().get(name);
}

Log::Log(const std::string& name)
{
    d = std::make_unique<LogPrivate>(*this, name);
    d->initWithEnv();
}

Log::~Log() = default;

Log& Log::root()
{
    return *d->rootLog;
}

bool Log::isRoot() const
{
    return d->root;
}

const std::string& Log::name() const
{
    return d->name;
}

void Log::setLevel(Poco::Message::Priority priority)
{
    d->applyLevel(priority);
    d->forEachFollower([priority](LogPrivate& follower) { follower.applyLevel(priority); });
}

Poco::Message::Priority Log::level() const
{
    return static_cast<Poco::Message::Priority>(level_.load(std::memory_order_relaxed));
}

void Log::setEnabled(bool enabled)
{
    setLevel(enabled ? Poco::Message::PRIO_DEBUG : Poco::Message::PRIO_FATAL);
}

bool Log::isEnabled() const
{
    return level() == Poco::Message::PRIO_DEBUG;
}

void Log::setPattern(const std::string& pattern)
{
    d->applyPattern(pattern);
    d->forEachFollower([&pattern](LogPrivate& follower) { follower.applyPattern(pattern); });
}

std::string Log::pattern() const
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    return d->chain->formatter->getProperty(Poco::PatternFormatter::PROP_PATTERN);
}

void Log::setPriorityNames(const std::string& names)
{
    d->applyPriorityNames(names);
    d->forEachFollower([&names](LogPrivate& follower) { follower.applyPriorityNames(names); });
}

std::string Log::priorityNames() const
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    return d->chain->formatter->getProperty(Poco::PatternFormatter::PROP_PRIORITY_NAMES);
}

void Log::setConsoleOutputEnabled(bool enabled)
{
    const bool on = d->envConsole.empty() ? enabled : LogPrivate::parseConsole(d->envConsole);
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    if (on && !d->consoleChannel) {
        d->consoleChannel = new Poco::ConsoleChannel;
        d->chain->splitter->addChannel(d->consoleChannel);
    } else if (!on && d->consoleChannel) {
        d->chain->splitter->removeChannel(d->consoleChannel);
        d->consoleChannel.reset();
    }
}

bool Log::isConsoleOutputEnabled() const
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    return !d->consoleChannel.isNull();
}

void Log::setFilePath(const std::string& path)
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    d->filePath = d->envFile.empty() ? path : d->envFile;
    d->setFileOutputLocked(!d->filePath.empty());
}

std::string Log::filePath() const
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    return d->filePathLocked();
}

void Log::setFileOutputEnabled(bool enabled)
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    d->setFileOutputLocked(enabled);
}

bool Log::isFileOutputEnabled() const
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    return !d->fileChannel.isNull();
}

Poco::AutoPtr<Poco::FileChannel> Log::fileOutput() const
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    return d->fileChannel;
}

void Log::setCustomLogConfiguration(std::string purgeCount)
{
    std::lock_guard<std::shared_mutex> lock(d->chain->mutex);
    d->removeFileChannelLocked();
    d->openFileChannelLocked("daily", purgeCount);
}

void Log::log(Poco::Message::Priority priority, const char* file, int line, const std::string& text)
{
    if (!passes(priority)) {
        return;
    }
    write(priority, file, line, std::string(text));
}

void Log::log(Poco::Message::Priority priority, const char* file, int line, std::string&& text)
{
    if (!passes(priority)) {
        return;
    }
    write(priority, file, line, std::move(text));
}

void Log::write(Poco::Message::Priority priority, const char* file, int line, std::string&& text)
{
    try {
        LogChain& chain = *d->chain;
        Poco::Message& message = threadMessage();
        message.setSource(d->name);
        message.setText(text);
        message.setPriority(priority);
        message.setTime(Poco::Timestamp());
        const char* base = LogPrivate::baseName(file);
        message.setSourceFile(base);
        message.setSourceLine(line);
        message.set("logger", d->name);
        if (const Poco::Thread* thread = Poco::Thread::current()) {
            message.setThread(thread->name());
        }
        if (LogWriter::instance().running()) {
            LogChain::Line* queued = LogChain::takeLine();
            try {
                chain.formatQueued(message, &d->name, base, line, queued->text);
            } catch (...) {
                LogChain::giveBack(queued);
                throw;
            }
            chain.queue(queued, priority <= Poco::Message::PRIO_ERROR);
            return;
        }
        // Lines queued before asynchronous writing stopped come first.
        if (chain.hasQueued()) {
            chain.writeQueued();
        }
        std::lock_guard<std::shared_mutex> lock(chain.mutex);
        chain.stamp(message);
        // Other code may have given the Poco logger of this name another channel.
        d->logger->setChannel(chain.formatting);
        d->logger->log(message);
    } catch (...) {
        // A statement must never throw (most run in a destructor); the failed output loses the line.
    }
}

void Log::setAsynchronous(bool enabled)
{
    // The registry first, so that it outlives the writer at exit.
    LogRegistry::instance();
    if (enabled) {
        LogWriter::instance().start();
    } else {
        LogWriter::instance().stop();
    }
}

bool Log::isAsynchronous()
{
    return LogWriter::instance().running();
}

void Log::dump(Poco::Message::Priority priority, const char* file, int line, const char* text,
               const void* data, std::size_t length)
{
    if (!passes(priority)) {
        return;
    }
    try {
        std::string message(text != nullptr ? text : "");
        if (data != nullptr) {
            Poco::Logger::formatDump(message, data, length);
        }
        log(priority, file, line, message);
    } catch (...) {
    }
}

Log* LogMessage::find(const char* loggerName)
{
    return &LogRegistry::instance().lookup(loggerName);
}

void LogMessage::dump(const char* text, const void* data, std::size_t length) const
{
    context_.logger->dump(context_.priority, context_.file, context_.line, text, data, length);
}

std::string LogMessage::_format(const char* format, const std::vector<Arg>& args)
{
    std::string result;
    if (format == nullptr) {
        return result;
    }
    try {
        Poco::format(result, format, args);
    } catch (const std::exception&) {
        // Poco marks a mismatched argument in the text itself; anything else keeps what was formatted.
    }
    return result;
}

} // namespace nuvcore
