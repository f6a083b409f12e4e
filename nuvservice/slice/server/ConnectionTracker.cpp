/*
 * Keeps account of open connections in two forms: sockets registered by a Guard for as long as it
 * lives, and connections parked in one of two pollers. It also limits the connections of each user
 * through UserSlot objects. One mutex covers the sockets, the user counts and the closing flag, so
 * a connection that arrives during closeAll() is either shut down or refused.
 */
#include <nuvservice/slice/server/ConnectionTracker.h>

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
    // The stored socket is a copy that shares its implementation with the caller's, so shutting it
    // down also wakes the connection's own thread.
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
    {
        std::unique_lock<std::mutex> lock(mutex_);
        closing_ = true;
        for (auto& [key, socket] : open_)
            shutDown(socket);
        poller_.shutDownAll();
        resourcePoller_.shutDownAll();
        // The wait releases the mutex, which remove() needs to erase its entry.
        ended_.wait(lock, [this] { return open_.empty(); });
    }
    // Shut down, the waiting connections are readable: the workers end them.
    for (ConnectionPoller* poller : {&poller_, &resourcePoller_}) {
        // Done without the mutex: a worker that ends a connection may destroy its UserSlot, which
        // locks it.
        poller->waitUntilEmpty();
        poller->stop();
    }
}

ConnectionTracker::~ConnectionTracker()
{
    // Connections still parked may give back user slots here, while the map and mutex exist. After
    // closeAll() both calls return at once.
    poller_.stop();
    resourcePoller_.stop();
}

ConnectionTracker::UserSlot::~UserSlot()
{
    std::lock_guard<std::mutex> guard(tracker_->mutex_);
    auto found = tracker_->users_.find(user_);
    if (found == tracker_->users_.end())
        return;
    // Falling below the limit clears the mark, so the next refusal counts as a first one again.
    if (--found->second.open == 0)
        tracker_->users_.erase(found);
    else if (found->second.open < kMaxConnectionsPerUser)
        found->second.refused = false;
}

std::unique_ptr<ConnectionTracker::UserSlot> ConnectionTracker::claimUserSlot(uid_t user, bool* first)
{
    std::lock_guard<std::mutex> guard(mutex_);
    UserCount& count = users_[user];
    if (count.open >= kMaxConnectionsPerUser) {
        if (first != nullptr)
            *first = !count.refused;
        count.refused = true;
        return nullptr;
    }
    ++count.open;
    return std::make_unique<UserSlot>(this, user);
}

bool ConnectionTracker::park(std::shared_ptr<PolledConnection> connection,
                             PolledConnection::Clock::time_point deadline, Pool pool)
{
    // Under the lock, so that closeAll() either sees it or refuses it.
    std::lock_guard<std::mutex> guard(mutex_);
    if (closing_)
        return false;
    // The poller's own lock is taken inside this one.
    ConnectionPoller& poller = pool == Pool::Resources ? resourcePoller_ : poller_;
    return poller.add(std::move(connection), deadline);
}

std::size_t ConnectionTracker::openCount() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return open_.size() + poller_.count() + resourcePoller_.count();
}

} // namespace sliceServer
