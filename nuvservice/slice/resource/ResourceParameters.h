#pragma once

#include <cstdint>
#include <string>

namespace slice::resource {

// What the resource manager knows of one resource besides its bundle: its
// persistence, its users count (readWithLock calls not yet released) and its
// lock token (empty: not locked). Guarded by the manager's mutex.
class ResourceParameters
{
public:
    explicit ResourceParameters(bool persistent);
    virtual ~ResourceParameters();

    bool isPersistent() const { return persistent_; }
    std::uint32_t getCounter() const { return counter_; }
    void incrementCounter() { ++counter_; }
    // A count of 0 stays 0.
    void decrementCounter();
    // Null stores the empty token.
    void setLockToken(const std::string* token);
    const std::string& getLockToken() const { return lockToken_; }
    bool isLocked() const { return !lockToken_.empty(); }

private:
    bool persistent_;
    std::uint32_t counter_ = 0;
    std::string lockToken_;
};

} // namespace slice::resource
