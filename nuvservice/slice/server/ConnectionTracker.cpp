#include "slice/server/ConnectionTracker.h"

#include <Poco/Exception.h>

namespace sliceServer {

ConnectionTracker::Guard::Guard(ConnectionTracker* tracker, const Poco::Net::StreamSocket& socket)
    : tracker_(tracker)
{
    if (tracker_ != nullptr)
        key_ = tracker_->add(socket);
}

ConnectionTracker::Guard::~Guard()
{
    if (tracker_ != nullptr)
        tracker_->remove(key_);
}

void ConnectionTracker::shutDown(Poco::Net::StreamSocket& socket)
{
    try {
        socket.shutdown();
    } catch (const Poco::Exception&) {
        // Already closed by the peer: nothing left to wake.
    }
}

std::size_t ConnectionTracker::add(const Poco::Net::StreamSocket& socket)
{
    std::lock_guard<std::mutex> guard(mutex_);
    const std::size_t key = nextKey_++;
    auto& held = open_.emplace(key, socket).first->second;
    if (closing_)
        shutDown(held);
    return key;
}

void ConnectionTracker::remove(std::size_t key)
{
    std::lock_guard<std::mutex> guard(mutex_);
    open_.erase(key);
    ended_.notify_all();
}

void ConnectionTracker::closeAll()
{
    std::unique_lock<std::mutex> lock(mutex_);
    closing_ = true;
    for (auto& [key, socket] : open_)
        shutDown(socket);
    ended_.wait(lock, [this] { return open_.empty(); });
}

std::size_t ConnectionTracker::openCount() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return open_.size();
}

} // namespace sliceServer
