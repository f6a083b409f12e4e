#pragma once

#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvservice/slice/ServerSliceEntryPoint.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/Poll.h>
#include <nuvtest/RequestSupervisorDouble.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <grp.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

// The service's sockets need the suite's group, made by scripts/install-deps
// when run as root; without it the test is skipped with the reason.
#define NUVTEST_SKIP_WITHOUT_SUITE_GROUP()                                                                   \
    do {                                                                                                     \
        if (::getgrnam("_nuvara") == nullptr)                                                                \
            GTEST_SKIP()                                                                                     \
                << "no _nuvara group on this machine (scripts/install-deps makes it when run as root)";      \
    } while (false)

namespace nuvtest {

// A client end of a stream socket for the tests: blocking, with a receive
// hang guard, closed with the object.
class Client
{
public:
    static constexpr int kHangGuardSeconds = 20;

    explicit Client(int fd = -1) : fd_(fd)
    {
        if (fd_ >= 0) {
            timeval guard{kHangGuardSeconds, 0};
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
        }
    }
    ~Client()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Client(Client&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // A connection to a Unix-domain socket; fd() is -1 (errno kept) when refused.
    static Client unix(const std::string& path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return Client(-1);
        }
        return Client(fd);
    }

    int fd() const { return fd_; }
    bool connected() const { return fd_ >= 0; }
    // A longer receive hang guard, for replies that wait on a printer.
    void setHangGuard(int seconds) const
    {
        timeval guard{seconds, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
    }

    bool send(const std::string& bytes) const
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Exactly `count` bytes, or fewer when the peer closed or the guard passed.
    std::string read(std::size_t count) const
    {
        std::string bytes(count, '\0');
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::recv(fd_, bytes.data() + done, count - done, 0);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
        return bytes;
    }

    // One JSON reply: the bytes up to where its braces balance (hang guard only).
    std::string readJson() const
    {
        std::string reply;
        int depth = 0;
        for (;;) {
            const std::string byte = read(1);
            if (byte.empty())
                return reply;
            reply += byte;
            if (byte == "{") {
                ++depth;
            } else if (byte == "}" && --depth == 0) {
                return reply;
            }
        }
    }

    // Everything until the peer closes (hang guard only).
    std::string readToEnd() const
    {
        std::string bytes;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::recv(fd_, chunk, sizeof(chunk), 0);
            if (n <= 0)
                break;
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    // True when the peer closed the connection without sending anything more.
    bool closedByPeer() const
    {
        char byte = 0;
        return ::recv(fd_, &byte, 1, 0) == 0;
    }

private:
    int fd_;
};

// An IPv4 address (host in host order) and port.
inline sockaddr_in ipv4Address(in_addr_t host, int port = 0)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(host);
    return address;
}

// A TCP port nothing listens on right now.
inline int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = ipv4Address(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A client connected to 127.0.0.1:port (not connected when nothing listens).
inline Client tcpClient(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = ipv4Address(INADDR_LOOPBACK, port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return Client(-1);
    }
    return Client(fd);
}

// Another program's listening socket on every IPv4 address: holds a free
// port until it goes.
class HeldPort
{
public:
    HeldPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address = ipv4Address(INADDR_ANY);
        socklen_t length = sizeof(address);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(fd_, 1) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~HeldPort() { ::close(fd_); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    // 0 when no port could be had.
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// True when nothing holds `port` on any IPv4 address: another program could
// bind it on every address.
inline bool portIsFree(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = ipv4Address(INADDR_ANY, port);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return free;
}

// The real Server slice on a real bus, in this process, inside a TestRoot:
// the Devices and Resource test slices (printer "Brisca" with id "4711"),
// a configuration map and echoing request supervisor doubles (or a source
// of the test's choice). Logs go to a capture file at trace level.
class ServerSliceFixture
{
public:
    static constexpr const char* kPrinter = "Brisca";
    static constexpr const char* kPrinterId = "4711";

    explicit ServerSliceFixture(std::map<std::string, std::string> config = defaultConfig(),
                                std::optional<sliceServer::RequestSupervisorSource> source = std::nullopt)
        : root_("srvslice"), logs_(root_.real("/opt/nuvara/capture.log"), Poco::Message::PRIO_TRACE, "%q %t",
                                   Poco::Message::PRIO_TRACE),
          provider_(nullptr), registry_(nullptr), bus_(nullptr, nullptr), config_(std::move(config)),
          record_(std::make_shared<RequestSupervisorRecord>())
    {
        std::filesystem::create_directories(root_.real("/opt/nuvara/var/log"));
        std::filesystem::create_directories(root_.real("/opt/nuvara/etc"));
        writeFile(root_.real("/opt/nuvara/etc/script"),
                  std::string("DevicesSlice printer ") + kPrinter + " " + kPrinterId + "\n");
        provider_.Initialize();
        registry_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
        bus_.Initialize();
        devices_ = std::make_unique<TestSliceEntryPoint>("DevicesSlice", root_.real("/opt/nuvara/etc/script"),
                                                         &provider_);
        resource_ = std::make_unique<TestSliceEntryPoint>("ResourceSlice",
                                                          root_.real("/opt/nuvara/etc/script"), &provider_);
        devices_->Initialize(&bus_);
        resource_->Initialize(&bus_);
        bus_.AddItem("DevicesSlice", devices_.get());
        bus_.AddItem("ResourceSlice", resource_.get());
        source_ = source ? *source : echoSupervisors(record_);
    }
    ~ServerSliceFixture() { stopSlice(); }

    static std::map<std::string, std::string> defaultConfig()
    {
        return {{"RequestServer.pipeaddr", "Trmx2Server00"},
                {"ResourceServer.pipeaddr", "Trmx2ServerResources00"},
                {"RequestServer.tcpport", "0"}};
    }

    // Changes one configuration value before startSlice().
    void configure(const std::string& key, const std::string& value) { config_[key] = value; }

    // Builds and initialises the Server slice; its Initialize answer.
    int startSlice()
    {
        auto config = config_;
        server_ = std::make_unique<slice::ServerSliceEntryPoint>(
            &provider_,
            [config](const std::string& key) -> std::optional<std::string> {
                auto found = config.find(key);
                if (found == config.end())
                    return std::nullopt;
                return found->second;
            },
            source_);
        const int answer = server_->Initialize(&bus_);
        if (answer == 0)
            bus_.AddItem("ServerSlice", server_.get());
        return answer;
    }
    void stopSlice()
    {
        if (server_ == nullptr)
            return;
        bus_.RemoveItem("ServerSlice");
        server_.reset();
    }

    // Pushes a Server slice method as another slice would: the in-object
    // (a text or a map, when given) and a text out-object.
    int push(int method, std::optional<Poco::Any> in, std::string* outText)
    {
        Poco::Any inAny = in ? *in : Poco::Any();
        Poco::Any outAny;
        std::string inId, outId;
        if (in)
            registry_.Register(&inAny, &inId);
        registry_.Register(&outAny, &outId);
        const int answer =
            bus_.Push("ServerSlice", static_cast<nuvcore::slice::SliceMethodType>(method), inId, outId);
        if (!outAny.empty() && outAny.type() == typeid(std::string*)) {
            std::string* text = Poco::AnyCast<std::string*>(outAny);
            if (outText != nullptr)
                *outText = *text;
            delete text;
        }
        registry_.Unregister(outId);
        if (in)
            registry_.Unregister(inId);
        return answer;
    }
    std::string pushText(int method)
    {
        std::string text;
        push(method, std::nullopt, &text);
        return text;
    }

    std::string requestSocket() const { return root_.real("/var/run/Trmx2Server00.sock"); }
    std::string resourceSocket() const { return root_.real("/var/run/Trmx2ServerResources00.sock"); }
    Client request() const { return Client::unix(requestSocket()); }
    Client resource() const { return Client::unix(resourceSocket()); }

    std::string log() const { return readFile(root_.real("/opt/nuvara/capture.log")); }
    // Waits until the captured log holds `text` (hang guard only).
    bool waitForLog(const std::string& text) const
    {
        return pollUntil([&] { return log().find(text) != std::string::npos; });
    }
    std::size_t logCount(const std::string& text) const
    {
        const std::string all = log();
        std::size_t count = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++count;
        return count;
    }

    const TestRoot& root() const { return root_; }
    RequestSupervisorRecord& record() { return *record_; }
    slice::ServerSliceEntryPoint* server() { return server_.get(); }
    interslice::com::object::MapObjectManager& registry() { return registry_; }

private:
    TestRoot root_;
    LogCapture logs_;
    nuvcore::transversal::TransversalObjectProvider provider_;
    interslice::com::object::MapObjectManager registry_;
    interslice::com::ComManager bus_;
    std::map<std::string, std::string> config_;
    std::shared_ptr<RequestSupervisorRecord> record_;
    sliceServer::RequestSupervisorSource source_;
    std::unique_ptr<TestSliceEntryPoint> devices_;
    std::unique_ptr<TestSliceEntryPoint> resource_;
    std::unique_ptr<slice::ServerSliceEntryPoint> server_;
};

} // namespace nuvtest
