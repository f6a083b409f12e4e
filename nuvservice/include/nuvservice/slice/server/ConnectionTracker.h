#pragma once

#include <nuvservice/slice/server/ConnectionPoller.h>

#include <Poco/Net/StreamSocket.h>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <sys/types.h>

namespace sliceServer {

// The open connections of the Server slice's servers, so that the shutdown
// can end them before the slice and the bus go: closeAll() shuts every
// connected socket down (a blocked receive or send returns at once) and waits
// until every connection's run() has unregistered and every connection
// waiting in the poller has ended; a connection that registers after it is
// shut down at once. It also holds the pollers in which request and resource
// connections wait for their next bytes without a thread, and counts the open
// connections of each local user. Any thread; shared by the factories and
// connections of the servers (std::shared_ptr).
class ConnectionTracker
{
public:
    // Open connections one local user may hold on the request socket.
    static constexpr std::size_t kMaxConnectionsPerUser = 128;

    // One open connection of a local user, counted for the life of the slot.
    class UserSlot
    {
    public:
        UserSlot(ConnectionTracker* tracker, uid_t user) : tracker_(tracker), user_(user) {}
        ~UserSlot();
        UserSlot(const UserSlot&) = delete;
        UserSlot& operator=(const UserSlot&) = delete;

    private:
        ConnectionTracker* tracker_;
        uid_t user_;
    };

    // Registers a connection for the life of the guard.
    class Guard
    {
    public:
        Guard(ConnectionTracker* tracker, const Poco::Net::StreamSocket& socket);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        ConnectionTracker* tracker_;
        std::size_t key_ = 0;
    };

    // Shuts every open connection down and blocks until all have ended;
    // the poller's threads are gone when it returns.
    void closeAll();
    // Connections in a run() and connections waiting in (or served by) the poller.
    std::size_t openCount() const;

    // The user's slot, or null when the user already holds
    // kMaxConnectionsPerUser connections; *first is set when this refusal is
    // the first since the user was last below the limit.
    std::unique_ptr<UserSlot> claimUserSlot(uid_t user, bool* first);

    // The servers whose connections wait in a poller; each has a poller of
    // its own, so that one server's slow clients never hold another's
    // workers.
    enum class Pool
    {
        Requests,
        Resources,
    };

    // Hands the connection to the pool's poller until it ends; false (not
    // taken) once closeAll() began or when it cannot be watched.
    bool park(std::shared_ptr<PolledConnection> connection, PolledConnection::Clock::time_point deadline,
              Pool pool = Pool::Requests);

    ~ConnectionTracker();

private:
    struct UserCount
    {
        std::size_t open = 0;
        bool refused = false;
    };

    std::size_t add(const Poco::Net::StreamSocket& socket);
    void remove(std::size_t key);
    static void shutDown(Poco::Net::StreamSocket& socket);

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::map<std::size_t, Poco::Net::StreamSocket> open_;
    std::size_t nextKey_ = 1;
    bool closing_ = false;
    std::map<uid_t, UserCount> users_;
    ConnectionPoller poller_;
    ConnectionPoller resourcePoller_;
};

} // namespace sliceServer
