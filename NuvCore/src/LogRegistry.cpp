/*
 * Resolves a logger name in two steps: a binary search in the published copy, then, for a name it
 * lacks, the locked map, where the logger is created. Each creation publishes a fresh copy, so
 * later searches find the logger without the lock. A walk over the loggers holds that same lock
 * throughout, so no other thread can add one meanwhile.
 */
#include "LogRegistry.h"

#include "LogPrivate.h"

#include <algorithm>

namespace nuvcore {

LogRegistry& LogRegistry::instance()
{
    // Deliberately never destroyed, see the class comment.
    static LogRegistry* const registry = new LogRegistry;
    return *registry;
}

Log* LogRegistry::find(std::string_view name) const noexcept
{
    const Snapshot* snapshot = current_.load(std::memory_order_acquire);
    if (snapshot == nullptr) {
        return nullptr;
    }
    const auto it =
        std::lower_bound(snapshot->begin(), snapshot->end(), name,
                         [](const Entry& entry, std::string_view key) { return entry.name < key; });
    if (it == snapshot->end() || it->name != name) {
        return nullptr;
    }
    return it->log;
}

Log& LogRegistry::get(const std::string& name)
{
    if (Log* log = find(name)) {
        return *log;
    }
    Poco::Mutex::ScopedLock lock(mutex_);
    // Another thread may have created the logger between the search above and taking the lock.
    if (const auto it = loggers_.find(name); it != loggers_.end()) {
        return *it->second;
    }
    std::unique_ptr<Log> created = LogPrivate::create(name);
    Log& log = *created;
    loggers_.emplace(name, std::move(created));
    publishLocked();
    return log;
}

Log& LogRegistry::lookupSlow(const char* name)
{
    const std::string_view key = name != nullptr ? std::string_view(name) : std::string_view();
    if (Log* log = find(key)) {
        return *log;
    }
    return get(std::string(key));
}

void LogRegistry::forEach(const std::function<void(Log&)>& f)
{
    Poco::Mutex::ScopedLock lock(mutex_);
    for (const auto& [name, log] : loggers_) {
        f(*log);
    }
}

void LogRegistry::publishLocked()
{
    auto snapshot = std::make_unique<Snapshot>();
    snapshot->reserve(loggers_.size());
    // The map already iterates in the string order find() searches by, so no sort is needed.
    for (const auto& [name, log] : loggers_) {
        // The view points into the logger's own name, which lives as long as the logger.
        snapshot->push_back(Entry{log->name(), log.get()});
    }
    // Release pairs with the acquire in find(), so a reader that sees the pointer also sees
    // complete entries.
    current_.store(snapshot.get(), std::memory_order_release);
    snapshots_.push_back(std::move(snapshot));
}

} // namespace nuvcore
