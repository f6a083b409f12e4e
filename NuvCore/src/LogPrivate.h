#pragma once

#include "LogChain.h"
#include <nuvcore/Log.h>

#include <Poco/ConsoleChannel.h>
#include <Poco/FileChannel.h>
#include <Poco/Logger.h>

#include <functional>
#include <memory>
#include <string>

namespace nuvcore {

// The private part of a Log. Every field that can change after creation is
// guarded by the mutex of the logger's chain.
class LogPrivate
{
public:
    static constexpr const char* kDefaultBaseName = "app";

    static constexpr const char* kLevelVariable = "NUVARA_LOG_LEVEL";
    static constexpr const char* kPatternVariable = "NUVARA_LOG_PATTERN";
    static constexpr const char* kConsoleVariable = "NUVARA_LOG_CONSOLE";
    static constexpr const char* kFileVariable = "NUVARA_LOG_FILE";

    // Builds a logger; called by the registry under its lock.
    static std::unique_ptr<Log> create(const std::string& name);

    // NUVARA_LOG_LEVEL text to a priority: a name by its first letter, else 1 to 8; anything else is 1.
    static Poco::Message::Priority parseLevel(const std::string& text);
    // NUVARA_LOG_CONSOLE text: on when it begins with "t" or "1" (any letter case).
    static bool parseConsole(const std::string& text);
    // The part of a source file path after its last "/".
    static const char* baseName(const char* file);

    LogPrivate(Log& owner, const std::string& loggerName);
    void initWithEnv();

    // Calls `apply` on every logger that writes through this logger's chain
    // when this is the root (the logger with the empty name); does nothing
    // for any other logger.
    void forEachFollower(const std::function<void(LogPrivate&)>& apply) const;

    // The setters for this logger alone, with its environment precedence applied.
    void applyLevel(Poco::Message::Priority priority);
    void applyPattern(const std::string& pattern);
    void applyPriorityNames(const std::string& names);

    std::string filePathLocked() const;
    void setFileOutputLocked(bool enabled);
    void removeFileChannelLocked();
    // Opens the file output; leaves it off when the file is refused or Poco throws.
    void openFileChannelLocked(const std::string& rotation, const std::string& purgeCount);

    Log& q;
    const std::string name;
    const bool root;
    Log* rootLog = nullptr;

    Poco::AutoPtr<Poco::Logger> logger;
    std::shared_ptr<LogChain> chain;
    Poco::AutoPtr<Poco::FileChannel> fileChannel;
    std::string filePath;
    Poco::AutoPtr<Poco::ConsoleChannel> consoleChannel;
    std::string envConsole;
    std::string envFile;
    std::string envLevel;
    std::string envPattern;
};

} // namespace nuvcore
