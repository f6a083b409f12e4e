#pragma once

#include <Poco/Net/StreamSocket.h>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>

namespace sliceServer {

// The open connections of the Server slice's servers, so that the shutdown
// can end them before the slice and the bus go: closeAll() shuts every
// connected socket down (a blocked receive or send returns at once) and waits
// until every connection's run() has unregistered; a connection that
// registers after it is shut down at once. Any thread; shared by the
// factories and connections of the servers (std::shared_ptr).
class ConnectionTracker
{
public:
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

    // Shuts every open connection down and blocks until all have ended.
    void closeAll();
    std::size_t openCount() const;

private:
    std::size_t add(const Poco::Net::StreamSocket& socket);
    void remove(std::size_t key);
    static void shutDown(Poco::Net::StreamSocket& socket);

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::map<std::size_t, Poco::Net::StreamSocket> open_;
    std::size_t nextKey_ = 1;
    bool closing_ = false;
};

} // namespace sliceServer
