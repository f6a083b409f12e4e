#pragma once

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace nuvtest {

// Sends every byte, going on after interrupted sends; false once the client
// has gone (or a send time-out passed) before all of it left.
inline bool sendAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::send(fd, bytes + done, size - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A Unix-domain stream socket listening at `path`, or -1 with errno set
// (ENAMETOOLONG for a path longer than a socket address holds).
inline int listenUnix(const std::string& path, int backlog)
{
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, backlog) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The threads of a test server's connections, one a connection. Finished
// threads are joined when the server asks, the others on joinAll() (and at
// the latest when the object goes).
class ConnectionThreads
{
public:
    ConnectionThreads() = default;
    ~ConnectionThreads() { joinAll(); }
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    // Runs `body` on a thread of its own.
    void start(std::function<void()> body)
    {
        auto worker = std::make_unique<Worker>();
        Worker* raw = worker.get();
        std::lock_guard lock(mutex_);
        worker->thread = std::thread([raw, body = std::move(body)] {
            body();
            raw->done = true;
        });
        workers_.push_back(std::move(worker));
    }

    // Joins the threads whose body has returned.
    void joinFinished() { join(false); }
    // Joins every thread, waiting for those still running.
    void joinAll() { join(true); }

private:
    struct Worker
    {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void join(bool all)
    {
        std::lock_guard lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (all || (*it)->done) {
                (*it)->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::list<std::unique_ptr<Worker>> workers_;
};

// The accepting side of a test server: waits on `listenFd` until `wakeFd`
// becomes readable (the server's stop) or `stopping` is set. Each connection
// gets a send time-out of `sendTimeoutSeconds`; `connection(fd)` runs on the
// accepting thread and gives what the connection's own thread of `threads`
// runs, after which the descriptor is closed. Finished threads are joined as
// connections come.
inline void acceptConnections(int listenFd, int wakeFd, const std::atomic<bool>& stopping,
                              int sendTimeoutSeconds, ConnectionThreads& threads,
                              const std::function<std::function<void()>(int fd)>& connection)
{
    while (!stopping) {
        pollfd entries[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int rc = ::poll(entries, 2, -1);
        if (rc < 0 && errno == EINTR) {
            continue;
        }
        if (rc < 0 || (entries[1].revents & POLLIN) != 0 || stopping) {
            return;
        }
        threads.joinFinished();
        if ((entries[0].revents & POLLIN) == 0) {
            continue;
        }
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        timeval sendTimeout{sendTimeoutSeconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
        threads.start([fd, body = connection(fd)] {
            body();
            ::close(fd);
        });
    }
}

} // namespace nuvtest
