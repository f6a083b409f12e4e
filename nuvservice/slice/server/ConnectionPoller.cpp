#include <nuvservice/slice/server/ConnectionPoller.h>

#include <cerrno>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sliceServer {

namespace {

constexpr std::uint64_t kWakeKey = 0;

std::int64_t ticks(PolledConnection::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

PolledConnection::Clock::time_point timeOf(std::int64_t nanoseconds)
{
    return PolledConnection::Clock::time_point(std::chrono::nanoseconds(nanoseconds));
}

// True when the socket becomes readable within the linger time. The first
// microseconds are spent looking without sleeping: a client that waits for
// each answer usually has its next request on the way by then, and a worker
// woken from a sleep would add a scheduler wake-up to every round trip.
bool readableSoon(int descriptor)
{
    pollfd entry{};
    entry.fd = descriptor;
    entry.events = POLLIN | POLLRDHUP;
    const auto start = std::chrono::steady_clock::now();
    const timespec none{0, 0};
    do {
        if (::ppoll(&entry, 1, &none, nullptr) > 0)
            return true;
    } while (std::chrono::steady_clock::now() - start < ConnectionPoller::kSpin);
    const timespec linger{0, std::chrono::duration_cast<std::chrono::nanoseconds>(ConnectionPoller::kLinger -
                                                                                  ConnectionPoller::kSpin)
                                 .count()};
    return ::ppoll(&entry, 1, &linger, nullptr) > 0;
}

} // namespace

struct ConnectionPoller::Entry
{
    std::uint64_t key = 0;
    std::shared_ptr<PolledConnection> connection;
    // Held while the connection is served: by a worker for its socket, or
    // by the deadline thread, which never waits for it.
    std::mutex serving;
    bool ended = false;
    std::atomic<std::int64_t> deadline{0};
};

ConnectionPoller::~ConnectionPoller()
{
    stop();
}

bool ConnectionPoller::startLocked()
{
    if (started_)
        return true;
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || wake_ < 0)
        return false;
    // Level-triggered and never read: once written, it wakes every worker.
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.u64 = kWakeKey;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &wake) != 0)
        return false;
    started_ = true;
    for (std::size_t i = 0; i < kWorkers; ++i)
        workers_.emplace_back([this] { work(); });
    deadlines_ = std::thread([this] { watchDeadlines(); });
    return true;
}

bool ConnectionPoller::add(std::shared_ptr<PolledConnection> connection,
                           PolledConnection::Clock::time_point deadline)
{
    if (connection == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_ || !startLocked())
        return false;
    auto entry = std::make_shared<Entry>();
    entry->key = nextKey_++;
    entry->connection = std::move(connection);
    entry->deadline = ticks(deadline);
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    event.data.u64 = entry->key;
    entries_.emplace(entry->key, entry);
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, entry->connection->descriptor(), &event) != 0) {
        entries_.erase(entry->key);
        return false;
    }
    // A connection's later deadlines only move forward; its first one may
    // come before the deadline thread's next look.
    deadlineChanged_.notify_one();
    return true;
}

void ConnectionPoller::work()
{
    for (;;) {
        epoll_event event{};
        waiting_.fetch_add(1, std::memory_order_relaxed);
        const int ready = ::epoll_wait(epoll_, &event, 1, -1);
        waiting_.fetch_sub(1, std::memory_order_relaxed);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || event.data.u64 == kWakeKey)
            return;
        std::shared_ptr<Entry> entry;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto found = entries_.find(event.data.u64);
            if (found != entries_.end())
                entry = found->second;
        }
        if (entry != nullptr)
            serve(entry, true);
    }
}

void ConnectionPoller::serve(const std::shared_ptr<Entry>& entry, bool readable)
{
    std::unique_lock<std::mutex> serving(entry->serving, std::defer_lock);
    if (readable) {
        serving.lock();
    } else if (!serving.try_lock()) {
        return; // a worker serves it now and sets the next deadline
    }
    if (entry->ended)
        return;
    if (!readable && entry->deadline.load() > ticks(PolledConnection::Clock::now()))
        return;
    PolledConnection::Next next;
    try {
        next = entry->connection->serve(readable);
        // A client that waits for each answer sends its next request right
        // behind it: the worker that answered reads it, rather than hand
        // the connection back to the epoll set and to another worker. Only
        // while another worker waits in the set, and for a few requests in
        // a row, so that connections that keep sending take their turns
        // with the others.
        for (int round = 1;
             readable && !next.end && round < kLingerRounds && waiting_.load(std::memory_order_relaxed) > 0 &&
             readableSoon(entry->connection->descriptor());
             ++round)
            next = entry->connection->serve(true);
    } catch (...) {
        next.end = true;
    }
    if (next.end) {
        entry->ended = true;
        serving.unlock();
        release(entry);
        return;
    }
    entry->deadline = ticks(next.deadline);
    // One-shot: the socket is watched again only now that it is served, so
    // that no second worker takes the same connection.
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    event.data.u64 = entry->key;
    if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, entry->connection->descriptor(), &event) != 0) {
        entry->ended = true;
        serving.unlock();
        release(entry);
        return;
    }
}

void ConnectionPoller::release(const std::shared_ptr<Entry>& entry)
{
    std::shared_ptr<PolledConnection> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, entry->connection->descriptor(), nullptr);
        entries_.erase(entry->key);
        gone = std::move(entry->connection);
        if (entries_.empty())
            emptied_.notify_all();
    }
    // The connection (and with it its socket) goes outside the lock.
}

void ConnectionPoller::watchDeadlines()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        const auto now = PolledConnection::Clock::now();
        std::vector<std::shared_ptr<Entry>> expired;
        std::int64_t earliest = ticks(now + std::chrono::hours(1));
        for (const auto& [key, entry] : entries_) {
            const std::int64_t deadline = entry->deadline.load();
            if (deadline <= ticks(now))
                expired.push_back(entry);
            else if (deadline < earliest)
                earliest = deadline;
        }
        if (!expired.empty()) {
            lock.unlock();
            for (const auto& entry : expired)
                serve(entry, false);
            expired.clear();
            lock.lock();
            continue;
        }
        const std::int64_t look = std::max(earliest, ticks(now + kDeadlineGrain));
        deadlineChanged_.wait_until(lock, timeOf(look));
    }
}

void ConnectionPoller::stop()
{
    std::map<std::uint64_t, std::shared_ptr<Entry>> left;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
        if (wake_ >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
        }
        deadlineChanged_.notify_all();
        emptied_.notify_all();
    }
    for (auto& worker : workers_)
        worker.join();
    if (deadlines_.joinable())
        deadlines_.join();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        left.swap(entries_);
    }
    left.clear();
    if (epoll_ >= 0)
        ::close(epoll_);
    if (wake_ >= 0)
        ::close(wake_);
    epoll_ = wake_ = -1;
}

void ConnectionPoller::shutDownAll()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [key, entry] : entries_)
        ::shutdown(entry->connection->descriptor(), SHUT_RDWR);
}

void ConnectionPoller::waitUntilEmpty()
{
    std::unique_lock<std::mutex> lock(mutex_);
    emptied_.wait(lock, [this] { return entries_.empty() || stopping_; });
}

std::size_t ConnectionPoller::count() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size();
}

} // namespace sliceServer
