#pragma once

#include <condition_variable>
#include <mutex>

namespace slice::reporting {

// Counts the calls running inside an object that other threads may call
// while it is being destroyed, so that the destruction can wait until the
// last of them has left. Any thread.
class CallsInProgress
{
public:
    // Counts one call for the life of the scope.
    class Scope
    {
    public:
        explicit Scope(CallsInProgress& calls);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CallsInProgress& calls_;
    };

    // Blocks until no call is counted; calls that begin later are not waited for.
    void waitUntilNone();
    int count() const;

private:
    mutable std::mutex lock_;
    std::condition_variable none_;
    int count_ = 0;
};

} // namespace slice::reporting
