/*
 * Keeps a copy of each record handed to the callback in one vector behind one mutex, so that
 * server threads can add records while a test thread waits for a number of them or reads a
 * snapshot.
 */
#pragma once

// Collects the records the discovery callback receives, from any thread.

#include <nuvara/c/nuvara_discovery.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace discoverytest {

class Collector
{
public:
    static void callback(nuvara_netdevice_s* device, void* data)
    {
        auto* self = static_cast<Collector*>(data);
        {
            const std::lock_guard<std::mutex> lock(self->mutex_);
            self->devices_.push_back(*device);
        }
        self->changed_.notify_all();
    }

    bool waitFor(std::size_t count, std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate is tested before any waiting, so records that came in earlier count; on
        // time-out the result is false.
        return changed_.wait_for(lock, timeout, [&] { return devices_.size() >= count; });
    }

    std::vector<nuvara_netdevice_s> devices()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return devices_;
    }

    std::size_t count()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return devices_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<nuvara_netdevice_s> devices_;
};

} // namespace discoverytest
