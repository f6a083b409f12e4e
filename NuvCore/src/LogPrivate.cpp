/*
 * Sets up one logger and carries out its settings on the Poco objects behind it. A root builds its
 * own output chain, while any other logger borrows the chain of the root with the empty name, so
 * pattern and outputs are shared and the level is kept per logger. Environment values are kept
 * once read, and applyLevel() and applyPattern() prefer them to their argument. The apply
 * functions lock the chain's mutex themselves; functions ending in Locked expect the caller to
 * hold it.
 */
#include "LogPrivate.h"

#include "LogFileGuard.h"
#include "LogRegistry.h"
#include <nuvcore/SystemPaths.h>

#include <Poco/Exception.h>
#include <Poco/NumberParser.h>
#include <Poco/String.h>

#include <cstdlib>
#include <cstring>
#include <exception>

namespace nuvcore {

namespace {

std::string environment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

std::unique_ptr<Log> LogPrivate::create(const std::string& name)
{
    return std::unique_ptr<Log>(new Log(name));
}

// The first letter decides before a number is tried, so "Debug" and "d" both give debug. "4"
// passes the range check and gives warning, while "9" and "fatal" match neither way and reach the
// last line.
Poco::Message::Priority LogPrivate::parseLevel(const std::string& text)
{
    const std::string lower = Poco::toLower(text);
    if (!lower.empty()) {
        switch (lower.front()) {
        case 'd':
            return Poco::Message::PRIO_DEBUG;
        case 'e':
            return Poco::Message::PRIO_ERROR;
        case 'i':
            return Poco::Message::PRIO_INFORMATION;
        case 't':
            return Poco::Message::PRIO_TRACE;
        case 'w':
            return Poco::Message::PRIO_WARNING;
        default:
            break;
        }
    }
    int number = 0;
    if (Poco::NumberParser::tryParse(lower, number, ',') && number >= Poco::Message::PRIO_FATAL &&
        number <= Poco::Message::PRIO_TRACE) {
        return static_cast<Poco::Message::Priority>(number);
    }
    return Poco::Message::PRIO_FATAL;
}

bool LogPrivate::parseConsole(const std::string& text)
{
    const std::string lower = Poco::toLower(text);
    return !lower.empty() && (lower.front() == 't' || lower.front() == '1');
}

const char* LogPrivate::baseName(const char* file)
{
    if (file == nullptr) {
        return "";
    }
    const char* slash = std::strrchr(file, '/');
    return slash != nullptr ? slash + 1 : file;
}

LogPrivate::LogPrivate(Log& owner, const std::string& loggerName)
    : q(owner), name(loggerName), root(name.empty() || name.front() == '/'),
      logger(&Poco::Logger::get(loggerName), true)
{
    int level = 0;
    if (root) {
        rootLog = &q;
        chain = std::make_shared<LogChain>();
        level = logger->getLevel();
    } else {
        // Re-enters the registry on the same thread, which its recursive mutex permits, and
        // creates the root first if it does not exist yet.
        rootLog = &Log::get(std::string());
        chain = rootLog->d->chain;
        level = rootLog->level();
    }
    // A borrowed chain may already be in use by other threads, so attaching a logger to it needs
    // the exclusive lock.
    std::lock_guard<std::shared_mutex> lock(chain->mutex);
    logger->setLevel(level);
    q.level_.store(level, std::memory_order_relaxed);
    logger->setChannel(chain->formatting);
}

// Each value is stored before its setter is called, because applyLevel() and applyPattern() read
// the stored text, and it keeps overriding later requests.
void LogPrivate::initWithEnv()
{
    envLevel = environment(kLevelVariable);
    if (!envLevel.empty()) {
        q.setLevel(parseLevel(envLevel));
    }
    envPattern = environment(kPatternVariable);
    if (!envPattern.empty()) {
        q.setPattern(envPattern);
    }
    // Console and file outputs belong to the chain, so only a root takes them from the
    // environment.
    if (!root) {
        return;
    }
    envConsole = environment(kConsoleVariable);
    if (!envConsole.empty()) {
        q.setConsoleOutputEnabled(parseConsole(envConsole));
    }
    envFile = environment(kFileVariable);
    if (!envFile.empty()) {
        q.setFilePath(envFile);
    }
}

// Must not be called with a chain mutex held: the walk takes the registry lock, and creating a
// logger takes the registry lock first and the chain mutex second, so the opposite order could
// deadlock.
void LogPrivate::forEachFollower(const std::function<void(LogPrivate&)>& apply) const
{
    // Only the root's setting reaches the loggers that share its chain; separate roots stay apart.
    if (!name.empty()) {
        return;
    }
    LogRegistry::instance().forEach([&apply](Log& log) {
        if (!log.isRoot()) {
            apply(*log.d);
        }
    });
}

// With "error" in the environment, a request for debug still sets error.
void LogPrivate::applyLevel(Poco::Message::Priority priority)
{
    const Poco::Message::Priority level = envLevel.empty() ? priority : parseLevel(envLevel);
    std::lock_guard<std::shared_mutex> lock(chain->mutex);
    logger->setLevel(level);
    q.level_.store(level, std::memory_order_relaxed);
}

void LogPrivate::applyPattern(const std::string& pattern)
{
    const std::string& effective = envPattern.empty() ? pattern : envPattern;
    std::lock_guard<std::shared_mutex> lock(chain->mutex);
    chain->setPatternLocked(effective);
}

void LogPrivate::applyPriorityNames(const std::string& names)
{
    std::lock_guard<std::shared_mutex> lock(chain->mutex);
    const std::string previous = chain->formatter->getProperty(Poco::PatternFormatter::PROP_PRIORITY_NAMES);
    try {
        chain->formatter->setProperty(Poco::PatternFormatter::PROP_PRIORITY_NAMES, names);
    } catch (const Poco::Exception&) {
        // Poco wants exactly eight names; keep the names in force rather than half of the new list.
        chain->formatter->setProperty(Poco::PatternFormatter::PROP_PRIORITY_NAMES, previous);
    }
    // Needed on both paths, since restoring the previous names also goes through setProperty().
    chain->formatterChangedLocked();
}

// An explicit path wins. Otherwise the slashes are dropped from the name, so "/net/proxy" gives
// netproxy.log, and the empty name or "/" gives app.log.
std::string LogPrivate::filePathLocked() const
{
    if (!filePath.empty()) {
        return filePath;
    }
    std::string base;
    for (const char c : name) {
        if (c != '/') {
            base += c;
        }
    }
    if (base.empty()) {
        base = kDefaultBaseName;
    }
    return SystemPaths::resolve(SystemPaths::kTmpLogs, base + ".log");
}

void LogPrivate::removeFileChannelLocked()
{
    if (fileChannel) {
        chain->splitter->removeChannel(fileChannel);
        fileChannel.reset();
    }
}

// Removing first means that enabling twice reopens the file at the current path instead of adding
// a second channel to the splitter.
void LogPrivate::setFileOutputLocked(bool enabled)
{
    removeFileChannelLocked();
    if (enabled) {
        openFileChannelLocked("30M", "10");
    }
}

void LogPrivate::openFileChannelLocked(const std::string& rotation, const std::string& purgeCount)
{
    try {
        const std::string path = filePathLocked();
        LogFileGuard::makeParentFolders(path);
        const LogFileGuard guard(path);
        if (!guard.accepted()) {
            return;
        }
        Poco::AutoPtr<Poco::FileChannel> channel(new Poco::FileChannel);
        channel->setProperty(Poco::FileChannel::PROP_PATH, path);
        channel->setProperty(Poco::FileChannel::PROP_ROTATION, rotation);
        channel->setProperty(Poco::FileChannel::PROP_PURGECOUNT, purgeCount);
        channel->setProperty(Poco::FileChannel::PROP_ARCHIVE, "timestamp");
        channel->setProperty(Poco::FileChannel::PROP_TIMES, "local");
        // Opened now, not at the first line, so that the file Poco holds is the one vetted.
        channel->open();
        if (!guard.stillSame()) {
            channel->close();
            return;
        }
        // Attached only after the check, so no line reaches a refused file; fileChannel is set
        // last and thus names a channel the splitter already has.
        chain->splitter->addChannel(channel);
        fileChannel = channel;
    } catch (const std::exception&) {
        // Poco::Exception derives from std::exception; the file output stays off.
    }
}

} // namespace nuvcore
