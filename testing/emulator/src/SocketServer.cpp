/*
 * Accepts connections on a listening socket and gives each admitted one a thread, which reads a
 * request until the client half-closes, passes it to the printer and delivers the reply, silence
 * or reset that comes back. The accept loop and the handlers share stopping_ and the read end of a
 * pipe, so one unread byte wakes their polls at shutdown. start needs a socket that is already
 * listening, and stop joins the threads before it closes that socket.
 */
#include "nuvemu/SocketServer.h"

#include "nuvemu/Outcome.h"
#include "nuvemu/Printer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <system_error>
#include <unistd.h>

namespace nuvemu {

namespace {

constexpr int kAcceptPollMs = 1000;
constexpr int kSendTimeoutSeconds = 10;

// Closes the connection on every way out of a handler.
class Connection
{
public:
    explicit Connection(int fd) : fd_(fd) {}
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int fd() const { return fd_; }

    void close()
    {
        if (fd_ >= 0) {
            ::close(fd_);
            // Makes a second close a no-op: the destructor still runs after reset, and by then the
            // same number may belong to another thread's connection.
            fd_ = -1;
        }
    }

    // A close with SO_LINGER 0 sends RST instead of FIN: the client's next
    // receive fails with ECONNRESET.
    void reset()
    {
        if (fd_ >= 0) {
            linger off{1, 0};
            ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &off, sizeof off);
        }
        close();
    }

private:
    int fd_;
};

// send may take only part of the bytes, so done moves on until all are out. MSG_NOSIGNAL turns a
// write to a closed peer into an error instead of a SIGPIPE, which by default ends the process.
void sendAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return; // the client went away; nothing more to tell it
        }
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

// The thread sets done as its last step, so reapWorkers can join it without a long wait.
struct SocketServer::Worker
{
    std::thread thread;
    std::atomic<bool> done{false};
};

SocketServer::SocketServer(Printer& printer, std::string transport)
    : printer_(printer), transport_(std::move(transport))
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "nuvemu: pipe");
    }
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
}

SocketServer::~SocketServer()
{
    // The threads poll wakeRead_, so both pipe ends stay open until stop has joined them.
    stop();
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

void SocketServer::start(int listenFd)
{
    // Stored before the thread starts, since acceptLoop reads it without a lock.
    listenFd_ = listenFd;
    running_ = true;
    acceptThread_ = std::thread(&SocketServer::acceptLoop, this);
}

void SocketServer::stop()
{
    // Concurrent callers queue here; a later call finds no thread to join and listenFd_ at -1.
    std::lock_guard lock(stopMutex_);
    // The flag goes up before the byte is written, so a thread woken by the pipe already sees it.
    if (!stopping_.exchange(true)) {
        // Never drained: every later poll on the pipe wakes at once.
        const char byte = 1;
        while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    printer_.clock().wake();
    if (acceptThread_.joinable()) {
        acceptThread_.join();
    }
    // With the accept thread joined, no new worker can enter the list while it is emptied.
    reapWorkers(true);
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
    }
    running_ = false;
}

void SocketServer::acceptLoop()
{
    while (!stopping_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, kAcceptPollMs);
        if (stopping_) {
            break;
        }
        if (ready < 0 && errno != EINTR) {
            std::perror("nuvemu: poll");
            break;
        }
        if (ready <= 0 || !(fds[0].revents & POLLIN)) {
            continue;
        }
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        if (!printer_.poweredOn() || !printer_.linkUp()) {
            Connection(fd).reset(); // switched off, or its link cut: nothing answers
            continue;
        }
        // Locks workersMutex_ itself, so it runs before the lock below. Finished workers thus do
        // not count against kMaxConnections.
        reapWorkers(false);
        std::lock_guard lock(workersMutex_);
        if (workers_.size() >= kMaxConnections) {
            Connection(fd).reset();
            continue;
        }
        auto worker = std::make_unique<Worker>();
        // Moving the unique_ptr into the list leaves the Worker at its address, and it is joined
        // before it is erased, so self stays valid for the thread.
        Worker* self = worker.get();
        worker->thread = std::thread([this, fd, self] {
            serve(fd);
            self->done = true;
        });
        workers_.push_back(std::move(worker));
    }
}

void SocketServer::reapWorkers(bool all)
{
    std::lock_guard lock(workersMutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (all || (*it)->done) {
            (*it)->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SocketServer::waitUntilStopped(const EmulatorClock::Deadline& end) const
{
    return printer_.clock().waitUntil(end, stopping_);
}

void SocketServer::serve(int fd)
{
    Connection connection(fd);
    // Bounds each blocking send to ten seconds, so a client that stops reading cannot hold up the
    // join in stop forever.
    timeval sendTimeout{kSendTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    try {
        // The client half-closes (SHUT_WR) once its request is complete.
        std::string request;
        char buffer[65536];
        for (;;) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
            const int ready = ::poll(fds, 2, idleTimeoutMs_);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            // The wake pipe also makes ready positive, so stopping_ is tested before recv. An idle
            // timeout closes the connection without a reset.
            if (stopping_ || ready <= 0) {
                return;
            }
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n == 0) {
                break;
            }
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) {
                    continue;
                }
                return;
            }
            // Tested before the append, so request never grows past the limit; exactly
            // kMaxRequestBytes still passes.
            if (request.size() + static_cast<std::size_t>(n) > kMaxRequestBytes) {
                std::fprintf(stderr, "nuvemu: request larger than %zu bytes, connection reset\n",
                             kMaxRequestBytes);
                connection.reset();
                return;
            }
            request.append(buffer, static_cast<std::size_t>(n));
            if (!printer_.linkUp()) {
                connection.reset(); // the link cut while the request came in
                return;
            }
            if (printer_.interruptsRequest(request, transport_)) {
                connection.reset(); // with the client's bytes still unread: a reset
                return;
            }
        }
        if (!printer_.linkUp()) {
            connection.reset(); // the request never reached the printer
            return;
        }
        const Outcome outcome = printer_.exchange(request, transport_);
        if (outcome.delay.count() > 0 && waitUntilStopped(outcome.waitEnd)) {
            return;
        }
        if (!printer_.answerSurvives(outcome)) {
            connection.reset(); // switched off or cut off before its answer went out
            return;
        }
        switch (outcome.delivery) {
        case Delivery::Reply:
            sendAll(fd, outcome.bytes);
            break;
        case Delivery::Silence:
            // A client that gives up cannot be seen from here once it has
            // half-closed, so the connection is kept for the whole hold.
            waitUntilStopped(outcome.waitEnd);
            break;
        case Delivery::Reset:
            connection.reset();
            break;
        }
    } catch (const std::exception& e) {
        // An exception leaving the thread function would terminate the process. connection is
        // declared outside the try, so it can still be reset here.
        std::fprintf(stderr, "nuvemu: exchange failed: %s\n", e.what());
        connection.reset();
    }
}

} // namespace nuvemu
