#include "slice/server/RequestConnection.h"

#include "Log.h"
#include "MemTrace.h"
#include "bundle/Allocator.h"
#include "slice/server/ServerParameters.h"
#include "slice/server/SocketIo.h"

#include <Poco/Exception.h>
#include <Poco/Timespan.h>

#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sliceServer {

namespace {

nuvcore::LogStream serviceLine(Poco::Message::Priority priority, int line)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, line).log();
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

RequestConnection::RequestConnection(Poco::Net::StreamSocket& socket, RequestSupervisorMaker maker,
                                     RequestConnectionSettings settings, ReceiveTimeoutFlag& timeoutFlag)
    : socket_(socket), maker_(std::move(maker)), settings_(std::move(settings)), timeoutFlag_(timeoutFlag),
      log_(&nuvcore::Log::get("NuvService"))
{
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

std::unique_ptr<IRequestSupervisor> RequestConnection::newRequest()
{
    std::unique_ptr<IRequestSupervisor> request = maker_ ? maker_() : nullptr;
    if (request != nullptr) {
        nuvcore::MemTrace::alloc(typeid(IRequestSupervisor*), request.get());
        request->SetPeer(peer_);
    }
    return request;
}

void RequestConnection::freeRequest(std::unique_ptr<IRequestSupervisor>& request)
{
    if (request == nullptr)
        return;
    nuvcore::MemTrace::free(typeid(IRequestSupervisor*), request.get());
    request.reset();
}

void RequestConnection::run()
{
    CONNECTION_LOG(Poco::Message::PRIO_INFORMATION)
        << " [Client connection from] [" << peerText(socket_) << "]";
    CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Begin client session]";
    peer_ = peerOf(socket_);
    CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Peer] [" << peer_.text() << "]";
    const auto size = static_cast<unsigned int>(settings_.receiveBufferSize);
    unsigned char* buffer = nuvcore::Allocator::alloc(size);
    std::unique_ptr<IRequestSupervisor> request;
    bool firstChunk = false;
    int idleTimeouts = 0;
    timeoutFlag_.set(false);
    const Poco::Timespan timeout(settings_.receiveTimeoutMs * Poco::Timespan::MILLISECONDS);
    try {
        // The receive itself waits, up to the time-out (SO_RCVTIMEO): one
        // system call per chunk instead of a poll before each receive.
        socket_.setReceiveTimeout(timeout);
        for (;;) {
            if (buffer == nullptr) {
                CONNECTION_LOG(Poco::Message::PRIO_ERROR) << " [initialization error]";
                break;
            }
            int received = 0;
            try {
                received = socket_.receiveBytes(buffer, static_cast<int>(size));
            } catch (const Poco::TimeoutException& error) {
                // EAGAIN is the time-out; ETIMEDOUT is a dead TCP peer, a socket failure.
                if (error.code() != EAGAIN && error.code() != EWOULDBLOCK)
                    throw;
                timeoutFlag_.set(true);
                if (request != nullptr) {
                    CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [Request receive timeout elapsed]";
                    break;
                }
                ++idleTimeouts;
                CONNECTION_LOG(Poco::Message::PRIO_DEBUG)
                    << " [Idle receive timeout] [" << idleTimeouts << " of " << kIdleTimeouts << "]";
                if (idleTimeouts >= kIdleTimeouts) {
                    CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Idle client timeout elapsed]";
                    break;
                }
                continue;
            }
            idleTimeouts = 0;
            timeoutFlag_.set(false);
            if (request == nullptr) {
                request = newRequest();
                firstChunk = true;
            }
            if (request == nullptr) {
                CONNECTION_LOG(Poco::Message::PRIO_ERROR) << " [initialization error]";
                break;
            }
            if (received <= 0) {
                CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Client disconnect]";
                break;
            }
            CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Read " << received << " bytes]";
            request->PushData(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(received));
            if (!serveGathered(request, firstChunk))
                break;
        }
    } catch (const Poco::Exception& error) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING)
            << " [exception] [socket Error: " << error.displayText() << "]";
    } catch (const std::exception& error) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [exception] [socket Error: " << error.what() << "]";
    } catch (...) {
        CONNECTION_LOG(Poco::Message::PRIO_WARNING) << " [exception] [socket Error: unknown]";
    }
    freeRequest(request);
    CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [End client session]";
    nuvcore::Allocator::dealloc(buffer);
}

bool RequestConnection::serveGathered(std::unique_ptr<IRequestSupervisor>& request, bool& firstChunk)
{
    for (;;) {
        std::string refusal;
        if (request->IsRequestOversized(&refusal)) {
            CONNECTION_LOG(Poco::Message::PRIO_WARNING)
                << " [Request too large] [" << request->GetData().size() << " bytes]";
            sendAll(socket_, refusal.data(), refusal.size());
            return false;
        }
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request type is valid]";
        if (firstChunk) {
            if (!request->IsRpcRequestTypeValid()) {
                CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request type is valid] [no]";
                return false;
            }
            firstChunk = false;
        }
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request type is valid] [yes]";
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request is complete]";
        int length = 0;
        if (!request->IsRpcRequestComplete(&length)) {
            CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request is complete] [no]";
            return true;
        }
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG) << " [Check if request is complete] [yes]";
        timeoutFlag_.set(false);
        if (!answer(*request, length))
            return false;
        // A client may write its next request right behind this one; blanks
        // between requests begin nothing.
        const std::string rest = request->GetRemainder(length);
        freeRequest(request);
        const std::size_t start = rest.find_first_not_of(" \t\r\n");
        if (start == std::string::npos)
            return true;
        request = newRequest();
        if (request == nullptr) {
            CONNECTION_LOG(Poco::Message::PRIO_ERROR) << " [initialization error]";
            return false;
        }
        request->PushData(rest.data() + start, rest.size() - start);
        firstChunk = true;
    }
}

bool RequestConnection::answer(IRequestSupervisor& request, int length)
{
    std::string reply;
    try {
        // The request's text is copied out only for a line that is written.
        const bool logText = settings_.logTexts && log_->passes(Poco::Message::PRIO_DEBUG);
        if (logText || settings_.logRequests) {
            const std::string text = request.GetData().substr(0, static_cast<std::size_t>(length));
            if (logText)
                serviceLine(Poco::Message::PRIO_DEBUG, __LINE__) << "request => " << text;
            if (settings_.logRequests)
                requestLogLine("Request> ", text);
        }
        CONNECTION_LOG(Poco::Message::PRIO_INFORMATION) << " [Process request]";
        request.ProcessRpcRequest(length, &reply);
        if (settings_.logTexts)
            serviceLine(Poco::Message::PRIO_DEBUG, __LINE__) << "reply => " << reply;
        if (settings_.logRequests)
            requestLogLine("Answer> ", reply);
        CONNECTION_LOG(Poco::Message::PRIO_DEBUG)
            << " [Send request response] [" << reply.size() << " bytes] [" << reply << "]";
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
    return true;
}

} // namespace sliceServer
