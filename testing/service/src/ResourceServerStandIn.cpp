#include "nuvtest/ResourceServerStandIn.h"

#include "nuvtest/SocketServing.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace nuvtest {

namespace {

constexpr int kPollMs = 200;
// A client that stops reading cannot hold a sender (and so stop()) for longer.
constexpr int kSendTimeoutSeconds = 5;

std::uint32_t get32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void put32(unsigned char* bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// A NUL-padded field: the text up to the first NUL, or the whole field.
std::string field(const unsigned char* bytes, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && bytes[length] != 0) {
        ++length;
    }
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

} // namespace

ResourceServerStandIn::ResourceServerStandIn(std::string path) : path_(std::move(path))
{
    constexpr std::size_t kMaxPath = sizeof(sockaddr_un::sun_path) - 1;
    if (path_.empty() || path_.size() > kMaxPath) {
        throw std::invalid_argument("ResourceServerStandIn: socket path must be 1 to " +
                                    std::to_string(kMaxPath) + " bytes: " + path_);
    }
    struct stat existing
    {
    };
    if (::lstat(path_.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode)) {
        ::unlink(path_.c_str());
    }
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "ResourceServerStandIn: pipe");
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listenFd_ = listenUnix(path_, 64);
    if (listenFd_ < 0) {
        const int error = errno;
        ::close(wakeRead_);
        ::close(wakeWrite_);
        throw std::system_error(error, std::generic_category(),
                                "ResourceServerStandIn: listening on " + path_);
    }
    acceptThread_ = std::thread([this] {
        acceptConnections(listenFd_, wakeRead_, stopping_, kSendTimeoutSeconds, connectionThreads_,
                          [this](int fd) { return [this, fd] { serve(fd); }; });
    });
}

ResourceServerStandIn::~ResourceServerStandIn()
{
    stop();
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

void ResourceServerStandIn::stop()
{
    if (stopping_.exchange(true)) {
        return;
    }
    const char byte = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &byte, 1);
    if (acceptThread_.joinable()) {
        acceptThread_.join();
    }
    connectionThreads_.joinAll();
    ::close(listenFd_);
    listenFd_ = -1;
    ::unlink(path_.c_str());
    changed_.notify_all();
}

void ResourceServerStandIn::addInstance(const std::string& instanceName)
{
    std::lock_guard lock(mutex_);
    stores_[instanceName];
}

void ResourceServerStandIn::putRecord(const std::string& instanceName, const std::string& resourceId,
                                      std::vector<unsigned char> record)
{
    std::lock_guard lock(mutex_);
    stores_[instanceName][resourceId] = std::move(record);
}

std::optional<std::vector<unsigned char>> ResourceServerStandIn::record(const std::string& instanceName,
                                                                        const std::string& resourceId) const
{
    std::lock_guard lock(mutex_);
    const auto store = stores_.find(instanceName);
    if (store == stores_.end()) {
        return std::nullopt;
    }
    const auto found = store->second.find(resourceId);
    if (found == store->second.end()) {
        return std::nullopt;
    }
    return found->second;
}

void ResourceServerStandIn::setFault(const Fault& fault)
{
    std::lock_guard lock(mutex_);
    fault_ = fault;
}

std::vector<ResourceServerStandIn::Request> ResourceServerStandIn::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

bool ResourceServerStandIn::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

bool ResourceServerStandIn::waitReadable(int fd) const
{
    while (!stopping_) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, kPollMs);
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        if ((fds[1].revents & POLLIN) != 0) {
            return false;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            return true;
        }
    }
    return false;
}

std::size_t ResourceServerStandIn::readFully(int fd, unsigned char* into, std::size_t count) const
{
    std::size_t done = 0;
    while (done < count && waitReadable(fd)) {
        const ssize_t n = ::recv(fd, into + done, count - done, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void ResourceServerStandIn::holdUntilClosed(int fd) const
{
    unsigned char sink[256];
    while (waitReadable(fd)) {
        const ssize_t n = ::recv(fd, sink, sizeof sink, 0);
        if (n == 0 || (n < 0 && errno != EINTR)) {
            return;
        }
    }
}

void ResourceServerStandIn::finish(Request request)
{
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

void ResourceServerStandIn::serve(int fd)
{
    Fault fault;
    {
        std::lock_guard lock(mutex_);
        fault = fault_;
    }

    Request request;
    request.record.resize(kRequestSize);
    request.record.resize(readFully(fd, request.record.data(), kRequestSize));
    if (request.record.size() < kRequestSize) {
        finish(std::move(request));
        return;
    }
    const unsigned char* record = request.record.data();
    request.type = get32(record);
    request.instanceName = field(record + 4, kNameSize);
    request.resourceId = field(record + 224, kNameSize);
    request.dataSize = get32(record + 444);

    if (fault.kind == FaultKind::CloseAfterRecord) {
        finish(std::move(request));
        return;
    }

    bool dataReceived = true;
    if (request.dataSize > kMaxDataSize) {
        dataReceived = false;
    } else if (request.dataSize != 0) {
        request.data.resize(request.dataSize);
        request.data.resize(readFully(fd, request.data.data(), request.dataSize));
        dataReceived = request.data.size() == request.dataSize;
    }
    request.complete = dataReceived;
    const Request recorded = request;
    finish(std::move(request));

    if (fault.kind == FaultKind::NeverAnswer) {
        holdUntilClosed(fd);
        return;
    }

    std::vector<unsigned char> data;
    std::string madeId;
    const std::uint32_t code = dataReceived ? answer(recorded, fault, &data, &madeId) : DataNotReceived;

    std::vector<unsigned char> reply(kReplySize, 0);
    put32(reply.data(), code);
    if (madeId.empty()) {
        std::memcpy(reply.data() + 4, recorded.record.data() + 224, kNameSize);
    } else {
        std::memcpy(reply.data() + 4, madeId.data(), std::min(madeId.size(), kNameSize));
    }
    put32(reply.data() + 224,
          fault.kind == FaultKind::LyingDataSize ? fault.dataSize : static_cast<std::uint32_t>(data.size()));
    reply.insert(reply.end(), data.begin(), data.end());
    sendReply(fd, fault, std::move(reply));
}

void ResourceServerStandIn::sendReply(int fd, const Fault& fault, std::vector<unsigned char> reply) const
{
    switch (fault.kind) {
    case FaultKind::CutReply:
        sendAll(fd, reply.data(), std::min(fault.bytes, reply.size()));
        return;
    case FaultKind::SplitReply:
        for (unsigned char byte : reply) {
            if (stopping_ || !sendAll(fd, &byte, 1)) {
                return;
            }
            std::this_thread::sleep_for(fault.pause);
        }
        return;
    case FaultKind::LyingDataSize:
        if (sendAll(fd, reply.data(), reply.size()) && !fault.closeAfterLie) {
            holdUntilClosed(fd);
        }
        return;
    default:
        sendAll(fd, reply.data(), reply.size());
        return;
    }
}

std::uint32_t ResourceServerStandIn::answer(const Request& request, const Fault& fault,
                                            std::vector<unsigned char>* data, std::string* madeId)
{
    std::lock_guard lock(mutex_);
    const auto store = stores_.find(request.instanceName);
    if (store == stores_.end()) {
        return NoInstance;
    }
    Store& resources = store->second;
    const auto found = resources.find(request.resourceId);

    switch (request.type) {
    case Read:
        if (found == resources.end()) {
            return NoResource;
        }
        if (found->second.size() <= 8) {
            return DataNotReceived;
        }
        data->assign(found->second.begin() + 8, found->second.end());
        return Ok;
    case Exists:
        return found == resources.end() ? NoResource : Ok;
    case Delete:
        if (found == resources.end()) {
            return NoResource;
        }
        resources.erase(found);
        return Ok;
    case Create:
    case Write: {
        if (request.dataSize == 0) {
            return NoData;
        }
        // One bundle record with a payload: u32 total (header included, at
        // most the data sent), u32 type other than 18 (undefined).
        const std::vector<unsigned char>& bytes = request.data;
        const std::uint32_t total = bytes.size() >= 8 ? get32(bytes.data()) : 0;
        if (bytes.size() < 9 || total < 9 || total > bytes.size() || get32(bytes.data() + 4) == 18) {
            return InvalidBundle;
        }
        if (fault.kind == FaultKind::StoreFails) {
            return StoreFailed;
        }
        std::string id = request.resourceId;
        if (id.empty()) {
            char made[16];
            std::snprintf(made, sizeof made, "RES%06u", ++madeIds_);
            id = *madeId = made;
        }
        resources[id].assign(bytes.begin(), bytes.begin() + total);
        return Ok;
    }
    default:
        return NoResource;
    }
}

} // namespace nuvtest
