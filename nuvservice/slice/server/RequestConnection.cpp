#include "slice/server/RequestConnection.h"

#include "slice/server/SocketIo.h"
#include <nuvara/com/io/CommandMask.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvservice/slice/server/ConnectionTracker.h>
#include <nuvservice/slice/server/ServerParameters.h>

#include <Poco/Exception.h>
#include <Poco/Timespan.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <malloc.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sliceServer {

namespace {

nuvcore::LogStream serviceLine(Poco::Message::Priority priority, int line)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, line).log();
}

// Requests answered in a row on one connection before the others get their turn.
constexpr int kAnswersPerTurn = 8;
// A request or reply this large makes its memory go back to the system once it is answered.
constexpr std::size_t kLargeRequest = 1u << 20;
// The service log shows this much of a request's or a reply's text.
constexpr std::size_t kLoggedTextLimit = 64u * 1024u;

// The text, or for a long one its beginning and its size: a line never
// copies a large request whole. The printer commands in it, and a reply to
// `request`, show no secret.
std::string loggedText(std::string_view text, std::string_view request = {})
{
    if (text.size() <= kLoggedTextLimit)
        return nuvara::maskRpcText(text, request);
    return nuvara::maskRpcText(text.substr(0, kLoggedTextLimit), request) + "... [" +
           std::to_string(text.size()) + " bytes]";
}

// Blocks of a large request's size are mapped on their own from the first
// request connection on: glibc otherwise raises its mapping threshold after
// the first large block is freed and keeps the later ones in its heaps,
// which it does not give back.
void mapLargeBlocksOnTheirOwn()
{
    static const bool done = ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeRequest)) != 0;
    (void)done;
}

void requestLogLine(const std::string& prefix, const std::string& text)
{
    nuvcore::LogMessage("/RequestLogger", Poco::Message::PRIO_INFORMATION, __FILE__, __LINE__).log()
        << prefix << text;
}

} // namespace

#define CONNECTION_LOG(priority)                                                                             \
    nuvcore::LogStream(nuvcore::LogContext{log_, priority, __FILE__, __LINE__}) << settings_.tag

RequestConnectionSettings
RequestConnectionSettings::read(const std::map<std::string, std::string>& parameters, std::string tag,
                                bool logTexts, const std::string& bufferKey, const std::string& timeoutKey)
{
    RequestConnectionSettings settings;
    settings.tag = std::move(tag);
    settings.logTexts = logTexts;
    auto number = [&](const std::string& key, long long defaultValue) {
        auto found = parameters.find(key);
        long long value = found == parameters.end() ? defaultValue : parseInt64(found->second, defaultValue);
        return value < 1 ? defaultValue : value;
    };
    settings.receiveBufferSize = static_cast<int>(number(bufferKey, kDefaultReceiveBufferSize));
    settings.receiveTimeoutMs = number(timeoutKey, kDefaultReceiveTimeoutMs);
    auto log = parameters.find("RequestServer.logrequest");
    settings.logRequests = log != parameters.end() && log->second == "true";
    return settings;
}

class RequestConnection::Session : public PolledConnection
{
public:
    Session(const Poco::Net::StreamSocket& socket, RequestSupervisorMaker maker,
            RequestConnectionSettings settings, ReceiveTimeoutFlag* flag)
        : socket_(socket), maker_(std::move(maker)), settings_(std::move(settings)), flag_(flag),
          log_(&nuvcore::Log::get("NuvService")),
          timeout_(std::chrono::milliseconds(settings_.receiveTimeoutMs))
    {
    }
    ~Session() override { finish(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The first lines of the connection, its peer and its buffer; false when
    // the connection is to end at once (its user holds too many).
    bool begin(ConnectionTracker* tracker);
    // The first wait: a receive time-out from now.
    Next firstWait()
    {
        deadline_ = Clock::now() + timeout_;
        return Next{false, deadline_};
    }
    // From now on the connection outlives the thread that began it.
    void keepOwnFlag()
    {
        ownFlag_.set(flag_->get());
        flag_ = &ownFlag_;
    }
    int descriptor() const override { return socket_.impl()->sockfd(); }
    Next serve(bool readable) override;
    // The last lines; the socket closes with the session. Idempotent.
    void finish();

private:
    Next receive();
    Next expire();
    Next end()
    {
        finish();
        return Next{true, deadline_};
    }
    // Works through what the active request holds (the remainder of a
    // complete request included); false when the connection is to end.
    bool serveGathered();
    // Processes the complete request and sends its reply; false when the
    // connection is to end.
    bool answer(IRequestSupervisor& request, int length);
    std::unique_ptr<IRequestSupervisor> newRequest();
    void freeRequest(std::unique_ptr<IRequestSupervisor>& request);

    Poco::Net::StreamSocket socket_;
    RequestSupervisorMaker maker_;
    RequestConnectionSettings settings_;
    ReceiveTimeoutFlag* flag_;
    ReceiveTimeoutFlag ownFlag_;
    // The service logger, found once for the connection's many lines.
    nuvcore::Log* log_;
    const Clock::duration timeout_;
    RequestPeer peer_;
    std::unique_ptr<ConnectionTracker::UserSlot> slot_;
    unsigned char* buffer_ = nullptr;
    std::unique_ptr<IRequestSupervisor> request_;
    bool firstChunk_ = false;
    int idleTimeouts_ = 0;
    Clock::time_point deadline_;
    bool begun_ = false;
    bool finished_ = false;
    bool largeRequestServed_ = false;
    int answeredInTurn_ = 0;
};

bool RequestConnection::Session::begin(ConnectionTracker* tracker)
{
    begun_ = true;
    mapLargeBlocksOnTheirOwn();
    CONNECTION_LOG(Poco::Message::PRIO_INFORMATION)
        << " [Client connection from] [" << peerText(socket_) << "]";
    CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Begin client session]";
    peer_ = peerOf(socket_);
    CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Peer] [" << peer_.text() << "]";
    if (tracker != nullptr && peer_.kind == RequestPeer::Kind::LocalUser) {
        bool first = false;
        slot_ = tracker->claimUserSlot(peer_.uid, &first);
        if (slot_ == nullptr) {
            CONNECTION_LOG(first ? Poco::Message::PRIO_WARNING : Poco::Message::PRIO_DEBUG)
                << " [Connection limit reached] [" << peer_.text() << "] ["
                << static_cast<unsigned long>(ConnectionTracker::kMaxConnectionsPerUser)
                << " connections] [connection refused]";
            return false;
        }
    }
    buffer_ = nuvcore::Allocator::alloc(static_cast<unsigned int>(settings_.receiveBufferSize));
    flag_->set(false);
    return true;
}

void RequestConnection::Session::finish()
{
    if (finished_ || !begun_)
        return;
    finished_ = true;
    freeRequest(request_);
    CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [End client session]";
    nuvcore::Allocator::dealloc(buffer_);
    buffer_ = nullptr;
    slot_.reset();
}

PolledConnection::Next RequestConnection::Session::serve(bool readable)
{
    if (finished_)
        return Next{true, deadline_};
    try {
        return readable ? receive() : expire();
    } catch (const Poco::Exception& error) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING)
            << " [exception] [socket Error: " << error.displayText() << "]";
    } catch (const std::exception& error) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [exception] [socket Error: " << error.what() << "]";
    } catch (...) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [exception] [socket Error: unknown]";
    }
    return end();
}

PolledConnection::Next RequestConnection::Session::expire()
{
    flag_->set(true);
    if (request_ != nullptr) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [Request receive timeout elapsed]";
        return end();
    }
    ++idleTimeouts_;
    CONNECTION_LOG(Poco::Message::PRIO_DEBUG)
        << " [Idle receive timeout] [" << idleTimeouts_ << " of " << kIdleTimeouts << "]";
    if (idleTimeouts_ >= kIdleTimeouts) {
        CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Idle client timeout elapsed]";
        return end();
    }
    deadline_ = Clock::now() + timeout_;
    return Next{false, deadline_};
}

PolledConnection::Next RequestConnection::Session::receive()
{
    const auto size = static_cast<std::size_t>(settings_.receiveBufferSize);
    // Everything that has arrived is read; the connection then waits
    // again without a thread (or on its own, without a tracker). A client
    // that always has its next request on its way gets kAnswersPerTurn
    // answers, then waits its turn in the poller behind the others.
    answeredInTurn_ = 0;
    for (;;) {
        if (buffer_ == nullptr) {
            CONNECTION_LOG(Poco::Message::PRIO_ERROR) << " [initialization error]";
            return end();
        }
        const ssize_t received = ::recv(descriptor(), buffer_, size, MSG_DONTWAIT);
        if (received < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error == EAGAIN || error == EWOULDBLOCK)
                return Next{false, deadline_};
            CONNECTION_LOG(Poco::Message::PRIO_WARNING)
                << " [exception] [socket Error: " << std::strerror(error) << "]";
            return end();
        }
        idleTimeouts_ = 0;
        flag_->set(false);
        if (request_ == nullptr) {
            request_ = newRequest();
            firstChunk_ = true;
        }
        if (request_ == nullptr) {
            CONNECTION_LOG(Poco::Message::PRIO_ERROR) << " [initialization error]";
            return end();
        }
        if (received == 0) {
            CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Client disconnect]";
            return end();
        }
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Read " << static_cast<long>(received) << " bytes]";
        request_->PushData(reinterpret_cast<const char*>(buffer_), static_cast<std::size_t>(received));
        if (!serveGathered())
            return end();
        deadline_ = Clock::now() + timeout_;
        if (answeredInTurn_ >= kAnswersPerTurn)
            return Next{false, deadline_};
    }
}

RequestConnection::RequestConnection(Poco::Net::StreamSocket& socket, RequestSupervisorMaker maker,
                                     RequestConnectionSettings settings, ReceiveTimeoutFlag& timeoutFlag)
    : socket_(socket), maker_(std::move(maker)), settings_(std::move(settings)), timeoutFlag_(timeoutFlag)
{
}

RequestConnection::~RequestConnection() = default;

void RequestConnection::run()
{
    auto session = std::make_shared<Session>(socket_, maker_, settings_, &timeoutFlag_);
    if (!session->begin(tracker_)) {
        session->finish();
        return;
    }
    PolledConnection::Next next = session->firstWait();
    if (tracker_ != nullptr) {
        session->keepOwnFlag();
        if (tracker_->park(session, next.deadline))
            return;
    }
    while (!next.end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            next.deadline - PolledConnection::Clock::now());
        const bool readable = waitReadable(socket_, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        next = session->serve(readable);
    }
    session->finish();
}

RequestPeer RequestConnection::peerOf(const Poco::Net::StreamSocket& socket)
{
    const int fd = socket.impl()->sockfd();
    sockaddr_storage local{};
    socklen_t length = sizeof(local);
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return RequestPeer();
    if (local.ss_family != AF_UNIX)
        return RequestPeer::tcp();
#if defined(__linux__)
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof(credentials))
        return RequestPeer();
    return RequestPeer::localUser(credentials.uid);
#else
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(fd, &user, &group) != 0)
        return RequestPeer();
    return RequestPeer::localUser(user);
#endif
}

std::unique_ptr<IRequestSupervisor> RequestConnection::Session::newRequest()
{
    std::unique_ptr<IRequestSupervisor> request = maker_ ? maker_() : nullptr;
    if (request != nullptr) {
        nuvcore::MemTrace::alloc(typeid(IRequestSupervisor*), request.get());
        request->SetPeer(peer_);
    }
    return request;
}

void RequestConnection::Session::freeRequest(std::unique_ptr<IRequestSupervisor>& request)
{
    if (request == nullptr)
        return;
    nuvcore::MemTrace::free(typeid(IRequestSupervisor*), request.get());
    const bool large = largeRequestServed_ || request->GetData().size() >= kLargeRequest;
    request.reset();
    if (large) {
        largeRequestServed_ = false;
        ::malloc_trim(0);
    }
}

bool RequestConnection::Session::serveGathered()
{
    for (;;) {
        std::string refusal;
        if (request_->IsRequestOversized(&refusal)) {
            CONNECTION_LOG(Poco::Message::PRIO_WARNING)
                << " [Request too large] [" << request_->GetData().size() << " bytes]";
            sendAll(socket_, refusal.data(), refusal.size());
            return false;
        }
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request type is valid]";
        if (firstChunk_) {
            if (!request_->IsRpcRequestTypeValid()) {
                CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request type is valid] [no]";
                return false;
            }
            firstChunk_ = false;
        }
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request type is valid] [yes]";
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request is complete]";
        int length = 0;
        if (!request_->IsRpcRequestComplete(&length)) {
            CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request is complete] [no]";
            return true;
        }
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request is complete] [yes]";
        flag_->set(false);
        if (!answer(*request_, length))
            return false;
        // A client may write its next request right behind this one; blanks
        // between requests begin nothing.
        const std::string rest = request_->GetRemainder(length);
        freeRequest(request_);
        const std::size_t start = rest.find_first_not_of(" \t\r\n");
        if (start == std::string::npos)
            return true;
        request_ = newRequest();
        if (request_ == nullptr) {
            CONNECTION_LOG(Poco::Message::PRIO_ERROR) << " [initialization error]";
            return false;
        }
        request_->PushData(rest.data() + start, rest.size() - start);
        firstChunk_ = true;
    }
}

bool RequestConnection::Session::answer(IRequestSupervisor& request, int length)
{
    std::string reply;
    try {
        const bool logText = settings_.logTexts && log_->passes(Poco::Message::PRIO_DEBUG);
        const std::string_view text(request.GetData().data(),
                                    std::min(request.GetData().size(), static_cast<std::size_t>(length)));
        if (logText)
            serviceLine(Poco::Message::PRIO_DEBUG, __LINE__) << "request => " << loggedText(text);
        if (settings_.logRequests)
            requestLogLine("Request> ", nuvara::maskRpcText(text));
        // The reply lines are masked against the request, which may read a
        // secret back; the request's own bytes go once it is parsed, so the
        // lines keep the beginning of its text, where such a command stands.
        const bool logReply = log_->passes(Poco::Message::PRIO_DEBUG);
        const std::string asked =
            logReply || settings_.logRequests ? std::string(text.substr(0, kLoggedTextLimit)) : std::string();
        CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Process request]";
        request.ProcessRpcRequest(length, &reply);
        const std::string shownReply = logReply ? loggedText(reply, asked) : std::string();
        if (settings_.logTexts && logReply)
            serviceLine(Poco::Message::PRIO_DEBUG, __LINE__) << "reply => " << shownReply;
        if (settings_.logRequests)
            requestLogLine("Answer> ", nuvara::maskRpcText(reply, asked));
        if (logReply)
            CONNECTION_LOG(Poco::Message::PRIO_DEBUG)
                << " [Send request response] [" << reply.size() << " bytes] [" << shownReply << "]";
    } catch (const Poco::Exception& error) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING)
            << " [Process request] [fail] [" << error.displayText() << "]";
        return false;
    } catch (const std::exception& error) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [Process request] [fail] [" << error.what() << "]";
        return false;
    }
    if (!sendAll(socket_, reply.data(), reply.size())) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [exception] [socket Error: reply not sent]";
        request.ReplyNotDelivered();
        return false;
    }
    ++answeredInTurn_;
    if (reply.size() >= kLargeRequest || static_cast<std::size_t>(length) >= kLargeRequest) {
        // The memory of a large request goes back to the system at once.
        std::string().swap(reply);
        largeRequestServed_ = true;
    }
    return true;
}

} // namespace sliceServer
