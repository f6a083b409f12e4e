#include "nuvemu/DiscoveryResponder.h"

#include "nuvemu/Printer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace nuvemu {

namespace {

constexpr std::size_t kMaxText = 254; // plus its zero byte: the longest item
constexpr int kConnectTimeoutMs = 2000;
constexpr int kPollMs = 50;

void appendText(std::string& answer, const std::string& text)
{
    const std::string kept = text.substr(0, kMaxText);
    answer.push_back(static_cast<char>(kept.size() + 1));
    answer += kept;
    answer.push_back('\0');
}

[[noreturn]] void fail(int fd, const char* what)
{
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    throw std::system_error(error, std::generic_category(), std::string("nuvemu discovery: ") + what);
}

in_addr parseAddress(const std::string& text, const char* what)
{
    in_addr address{};
    if (::inet_pton(AF_INET, text.c_str(), &address) != 1) {
        errno = EINVAL;
        fail(-1, what);
    }
    return address;
}

} // namespace

DiscoveryResponder::DiscoveryResponder(Printer& printer, Options options)
    : printer_(printer), options_(std::move(options))
{
    const in_addr listen = parseAddress(options_.listenAddress, "listen address");
    const in_addr interface = parseAddress(options_.interfaceAddress, "interface address");

    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        fail(-1, "socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options_.port);
    address.sin_addr = listen;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        fail(fd_, "bind");
    }
    socklen_t length = sizeof address;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        fail(fd_, "getsockname");
    }
    port_ = ntohs(address.sin_port);

    if (IN_MULTICAST(ntohl(listen.s_addr))) {
        // Only the interface it was given: by default a socket bound to a
        // group also gets that group from every interface any other socket
        // of the host joined it on.
        const int all = 0;
        ::setsockopt(fd_, IPPROTO_IP, IP_MULTICAST_ALL, &all, sizeof all);
        ip_mreq membership{};
        membership.imr_multiaddr = listen;
        membership.imr_interface = interface;
        if (::setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
            fail(fd_, "joining the group");
        }
    }
    thread_ = std::thread([this] { serve(); });
}

DiscoveryResponder::~DiscoveryResponder()
{
    stop();
}

void DiscoveryResponder::stop()
{
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::string DiscoveryResponder::buildAnswer(const PrinterState& state, const Options& options)
{
    std::string answer;
    answer += std::string("\x02\x00\x02", 3); // version 2
    answer.push_back('\x02');
    answer.push_back(static_cast<char>(options.number >> 8));
    answer.push_back(static_cast<char>(options.number & 0xFF));
    appendText(answer, state.typeName);
    appendText(answer, state.serialNumber);
    appendText(answer, options.hostName);
    in_addr address{};
    if (::inet_pton(AF_INET, state.ipAddress.c_str(), &address) != 1) {
        address.s_addr = 0;
    }
    const std::uint32_t host = ntohl(address.s_addr);
    answer.push_back('\x04');
    for (int shift = 24; shift >= 0; shift -= 8) {
        answer.push_back(static_cast<char>((host >> shift) & 0xFF));
    }
    answer.push_back('\x01');
    answer.push_back(options.dhcp ? '\x01' : '\x00');
    answer.push_back('\x01');
    answer.push_back(static_cast<char>(state.oemCode & 0xFF));
    return answer;
}

void DiscoveryResponder::setAnswer(std::string bytes)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    override_ = std::move(bytes);
}

void DiscoveryResponder::clearAnswer()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    override_.reset();
}

std::string DiscoveryResponder::answer() const
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (override_) {
            return *override_;
        }
    }
    return buildAnswer(printer_.state(), options_);
}

std::vector<DiscoveryResponder::Request> DiscoveryResponder::requests() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool DiscoveryResponder::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void DiscoveryResponder::serve()
{
    while (!stopping_) {
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) {
            continue;
        }
        char buffer[2048];
        sockaddr_in source{};
        socklen_t length = sizeof source;
        const ssize_t received =
            ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&source), &length);
        if (received < 0) {
            continue;
        }
        Request request;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &source.sin_addr, text, sizeof text);
        request.sourceAddress = text;
        request.sourcePort = ntohs(source.sin_port);
        request.payload.assign(buffer, static_cast<std::size_t>(received));
        // A switched-off printer sees the request go by and answers nothing.
        if (received == 3 && buffer[0] == '\x01' && printer_.poweredOn() && printer_.linkUp()) {
            const auto port = static_cast<std::uint16_t>((static_cast<unsigned char>(buffer[1]) << 8) |
                                                         static_cast<unsigned char>(buffer[2]));
            request.answered = sendAnswer(request.sourceAddress, port, answer());
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(std::move(request));
        }
        changed_.notify_all();
    }
}

bool DiscoveryResponder::sendAnswer(const std::string& address, std::uint16_t port, const std::string& bytes)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    bool sent = ::inet_pton(AF_INET, address.c_str(), &target.sin_addr) == 1;
    if (sent && ::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        sent = false;
        if (errno == EINPROGRESS) {
            pollfd waiting{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            sent = ::poll(&waiting, 1, kConnectTimeoutMs) == 1 &&
                   ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    std::size_t done = 0;
    while (sent && done < bytes.size()) {
        pollfd waiting{fd, POLLOUT, 0};
        if (::poll(&waiting, 1, kConnectTimeoutMs) != 1) {
            sent = false;
            break;
        }
        // The requester may already have gone; that must not end the emulator.
        const ssize_t written = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (written <= 0) {
            sent = false;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    ::close(fd);
    return sent;
}

} // namespace nuvemu
