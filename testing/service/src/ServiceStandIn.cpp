#include "nuvtest/ServiceStandIn.h"

#include "nuvtest/SocketServing.h"
#include "nuvtest/TestRoot.h"

#include <Poco/JSON/Parser.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace nuvtest {

namespace {

// A client that stops reading cannot hold a sender (and so the destructor) longer.
constexpr int kSendTimeoutSeconds = 5;
constexpr std::size_t kReceiveChunk = 64 * 1024;

std::string stringify(const Poco::JSON::Object& object)
{
    std::ostringstream out;
    object.stringify(out);
    return out.str();
}

std::string varText(const Poco::Dynamic::Var& value)
{
    if (value.isEmpty()) {
        return {};
    }
    try {
        return value.convert<std::string>();
    } catch (const std::exception&) {
        return {};
    }
}

// The same answer to every request.
ServiceStandIn::Handler always(const ServiceAnswer& answer)
{
    return [answer](const ServiceRequest&) { return answer; };
}

// What the service answers a method it does not know.
ServiceAnswer methodNotFound()
{
    return ServiceAnswer::error(-32601, "(E) Method not found");
}

} // namespace

std::string ServiceRequest::param(const std::string& name) const
{
    if (params.isNull() || !params->has(name)) {
        return {};
    }
    return varText(params->get(name));
}

ServiceAnswer ServiceAnswer::result(const Poco::Dynamic::Var& value)
{
    ServiceAnswer answer;
    answer.kind_ = Kind::Result;
    answer.value_ = value;
    return answer;
}

ServiceAnswer ServiceAnswer::error(int code, const std::string& message)
{
    ServiceAnswer answer;
    answer.kind_ = Kind::Error;
    answer.code_ = code;
    answer.message_ = message;
    return answer;
}

ServiceAnswer ServiceAnswer::error(int code, const std::string& message,
                                   const std::vector<std::pair<std::string, std::string>>& data)
{
    ServiceAnswer answer = error(code, message);
    answer.data_ = data;
    return answer;
}

ServiceAnswer ServiceAnswer::supervisorError(int code, const std::string& message)
{
    ServiceAnswer answer;
    answer.kind_ = Kind::SupervisorError;
    answer.code_ = code;
    answer.message_ = message;
    return answer;
}

ServiceAnswer ServiceAnswer::raw(std::string bytes)
{
    ServiceAnswer answer;
    answer.kind_ = Kind::Raw;
    answer.raw_ = std::move(bytes);
    return answer;
}

ServiceAnswer ServiceAnswer::silence()
{
    ServiceAnswer answer;
    answer.kind_ = Kind::Silence;
    return answer;
}

ServiceAnswer ServiceAnswer::hangUp()
{
    ServiceAnswer answer;
    answer.kind_ = Kind::HangUp;
    return answer;
}

ServiceAnswer& ServiceAnswer::delay(std::chrono::milliseconds wait)
{
    delay_ = wait;
    return *this;
}

ServiceAnswer& ServiceAnswer::pieces(std::size_t bytes, std::chrono::milliseconds pause)
{
    pieceBytes_ = bytes;
    pause_ = pause;
    return *this;
}

ServiceAnswer& ServiceAnswer::splitAt(std::vector<std::size_t> offsets, std::chrono::milliseconds pause)
{
    splits_ = std::move(offsets);
    std::sort(splits_.begin(), splits_.end());
    pause_ = pause;
    return *this;
}

ServiceAnswer& ServiceAnswer::closeAfter()
{
    closeAfter_ = true;
    return *this;
}

ServiceAnswer& ServiceAnswer::cutAfter(std::size_t bytes)
{
    cutAfter_ = bytes;
    closeAfter_ = true;
    return *this;
}

ServiceAnswer& ServiceAnswer::id(const std::string& replyId)
{
    overrideId_ = true;
    id_ = replyId;
    return *this;
}

std::string ServiceAnswer::text(const ServiceRequest& request) const
{
    const std::string& replyId = overrideId_ ? id_ : request.id;
    std::string text;
    switch (kind_) {
    case Kind::Result: {
        Poco::JSON::Object reply;
        reply.set("id", replyId);
        reply.set("jsonrpc", "2.0");
        if (value_.isEmpty()) {
            // Poco writes an empty value as an empty text; the service writes null.
            reply.set("result", 0);
            text = stringify(reply);
            const std::string number = "\"result\":0";
            text.replace(text.find(number), number.size(), "\"result\":null");
        } else {
            reply.set("result", value_);
            text = stringify(reply);
        }
        break;
    }
    case Kind::Error: {
        Poco::JSON::Object::Ptr error = new Poco::JSON::Object();
        error->set("code", code_);
        error->set("message", message_);
        if (!data_.empty()) {
            Poco::JSON::Object::Ptr data = new Poco::JSON::Object();
            for (const auto& [key, value] : data_) {
                data->set(key, value);
            }
            error->set("data", data);
        }
        Poco::JSON::Object reply;
        reply.set("error", error);
        reply.set("id", replyId);
        reply.set("jsonrpc", "2.0");
        text = stringify(reply);
        break;
    }
    case Kind::SupervisorError: {
        Poco::JSON::Object reply;
        reply.set("error", std::to_string(code_));
        reply.set("id", replyId);
        reply.set("jsonrpc", "2.0");
        reply.set("message", message_);
        text = stringify(reply);
        break;
    }
    case Kind::Raw:
        text = raw_;
        break;
    case Kind::Silence:
    case Kind::HangUp:
        break;
    }
    if (text.size() > cutAfter_) {
        text.resize(cutAfter_);
    }
    return text;
}

ServiceStandIn::ServiceStandIn(const TestRoot& root, const std::string& address)
    : address_(address), socketPath_(root.real("/var/run") + "/" + address + ".sock")
{
    start();
}

ServiceStandIn::ServiceStandIn(const std::string& runFolder, const std::string& address)
    : address_(address), socketPath_(runFolder + "/" + address + ".sock")
{
    start();
}

void ServiceStandIn::start()
{
    if (socketPath_.size() >= sizeof(sockaddr_un::sun_path)) {
        throw std::runtime_error("service stand-in: socket path too long: " + socketPath_);
    }
    int pipeFds[2] = {-1, -1};
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("service stand-in: pipe failed");
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    ::unlink(socketPath_.c_str());
    listenFd_ = listenUnix(socketPath_, 128);
    if (listenFd_ < 0) {
        const std::string why = std::system_category().message(errno);
        ::close(wakeRead_);
        ::close(wakeWrite_);
        throw std::runtime_error("service stand-in: cannot listen at " + socketPath_ + ": " + why);
    }
    answerOthers(methodNotFound());
    acceptThread_ = std::thread([this] {
        acceptConnections(listenFd_, wakeRead_, stopping_, kSendTimeoutSeconds, connectionThreads_,
                          [this](int fd) {
                              std::lock_guard<std::mutex> lock(mutex_);
                              const int number = ++connections_;
                              return std::function<void()>([this, fd, number] { serve(fd, number); });
                          });
    });
}

ServiceStandIn::~ServiceStandIn()
{
    stopping_ = true;
    const char byte = 1;
    while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
    }
    acceptThread_.join();
    connectionThreads_.joinAll();
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    ::unlink(socketPath_.c_str());
}

void ServiceStandIn::answer(const std::string& method, const ServiceAnswer& answer)
{
    handle(method, always(answer));
}

void ServiceStandIn::answerOnce(const std::string& method, const ServiceAnswer& answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_[method].once.push_back(always(answer));
}

void ServiceStandIn::handle(const std::string& method, Handler handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_[method].lasting = std::move(handler);
}

void ServiceStandIn::answerOthers(const ServiceAnswer& answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    others_ = always(answer);
}

void ServiceStandIn::clearScripts()
{
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_.clear();
    others_ = always(methodNotFound());
}

ServiceStandIn::Handler ServiceStandIn::pick(const std::string& method)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = scripts_.find(method);
    if (found != scripts_.end()) {
        if (!found->second.once.empty()) {
            Handler handler = std::move(found->second.once.front());
            found->second.once.pop_front();
            return handler;
        }
        if (found->second.lasting) {
            return found->second.lasting;
        }
    }
    return others_;
}

std::vector<ServiceRequest> ServiceStandIn::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<ServiceRequest> ServiceStandIn::requests(const std::string& method) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ServiceRequest> found;
    for (const ServiceRequest& request : requests_) {
        if (request.method == method) {
            found.push_back(request);
        }
    }
    return found;
}

std::size_t ServiceStandIn::requestCount(const std::string& method) const
{
    return requests(method).size();
}

void ServiceStandIn::clearRequests()
{
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

bool ServiceStandIn::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

int ServiceStandIn::connectionCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

void ServiceStandIn::setReceiveTimeout(std::chrono::milliseconds timeout)
{
    std::lock_guard<std::mutex> lock(mutex_);
    receiveTimeout_ = timeout;
}

void ServiceStandIn::closeAfterReceiving(std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    closeAfterReceiving_ = bytes;
}

bool ServiceStandIn::waitStop(std::chrono::milliseconds duration) const
{
    if (stopping_) {
        return true;
    }
    if (duration.count() <= 0) {
        return false;
    }
    pollfd entry{wakeRead_, POLLIN, 0};
    const int rc = ::poll(&entry, 1, static_cast<int>(duration.count()));
    return rc > 0 || stopping_;
}

bool ServiceStandIn::deliver(int fd, const ServiceAnswer& answer, const std::string& text) const
{
    if (waitStop(answer.delay_)) {
        return false;
    }
    std::vector<std::size_t> cuts;
    if (!answer.splits_.empty()) {
        for (const std::size_t at : answer.splits_) {
            if (at > 0 && at < text.size() && (cuts.empty() || at > cuts.back())) {
                cuts.push_back(at);
            }
        }
    } else if (answer.pieceBytes_ > 0) {
        for (std::size_t at = answer.pieceBytes_; at < text.size(); at += answer.pieceBytes_) {
            cuts.push_back(at);
        }
    }
    cuts.push_back(text.size());
    std::size_t from = 0;
    for (const std::size_t to : cuts) {
        if (from > 0 && waitStop(answer.pause_)) {
            return false;
        }
        if (!sendAll(fd, text.data() + from, to - from)) {
            return false;
        }
        from = to;
    }
    return true;
}

void ServiceStandIn::serve(int fd, int number)
{
    std::string buffer;
    std::vector<char> chunk(kReceiveChunk);
    std::size_t scanned = 0;
    long depth = 0;
    for (;;) {
        std::chrono::milliseconds wait{-1};
        std::size_t closeAt = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!buffer.empty()) {
                wait = receiveTimeout_;
            }
            closeAt = closeAfterReceiving_;
        }
        pollfd entries[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int rc = ::poll(entries, 2, static_cast<int>(wait.count()));
        if (rc < 0 && errno == EINTR) {
            continue;
        }
        if (rc <= 0 || (entries[1].revents & POLLIN) != 0 || stopping_) {
            return; // stopping, or an incomplete request timed out: closed without a reply
        }
        const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        const bool firstPiece = buffer.empty();
        buffer.append(chunk.data(), static_cast<std::size_t>(n));
        if (closeAt > 0 && buffer.size() >= closeAt) {
            // Shut both ways first: a plain close with unread data makes the
            // client's next send fail quietly, while a shut-down connection
            // is what a sender meets when the service has gone.
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
        if (firstPiece && buffer.find_first_of("{[") == std::string::npos) {
            return; // cannot begin a JSON-RPC request
        }
        // The service counts braces without looking at strings, and a "}" that
        // takes the count below zero completes nothing.
        std::size_t complete = 0;
        for (; scanned < buffer.size(); ++scanned) {
            const char c = buffer[scanned];
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (depth == 1) {
                    complete = scanned + 1;
                    break;
                }
                --depth;
            }
        }
        if (complete == 0) {
            continue;
        }

        ServiceRequest request;
        request.raw = buffer.substr(0, complete);
        request.connection = number;
        // Bytes behind the request in the same piece are dropped, as the service drops them.
        buffer.clear();
        scanned = 0;
        depth = 0;
        try {
            Poco::JSON::Parser parser;
            const Poco::Dynamic::Var value = parser.parse(request.raw);
            if (value.type() == typeid(Poco::JSON::Object::Ptr)) {
                const Poco::JSON::Object::Ptr object = value.extract<Poco::JSON::Object::Ptr>();
                request.parsed = true;
                request.id = object->has("id") ? varText(object->get("id")) : std::string();
                request.method = object->has("method") ? varText(object->get("method")) : std::string();
                if (object->isObject("params")) {
                    request.params = object->getObject("params");
                }
            }
        } catch (const std::exception&) {
            request.parsed = false;
        }

        Handler handler;
        if (request.parsed) {
            handler = pick(request.method);
        } else {
            handler = always(ServiceAnswer::supervisorError(-32603, "(E) Internal error"));
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        changed_.notify_all();

        const ServiceAnswer answer = handler(request);
        if (answer.kind_ == ServiceAnswer::Kind::HangUp) {
            return;
        }
        if (answer.kind_ == ServiceAnswer::Kind::Silence) {
            // Ignore everything until the client gives up.
            for (;;) {
                pollfd quiet[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
                const int ready = ::poll(quiet, 2, -1);
                if (ready < 0 && errno == EINTR) {
                    continue;
                }
                if (ready <= 0 || (quiet[1].revents & POLLIN) != 0) {
                    return;
                }
                const ssize_t got = ::recv(fd, chunk.data(), chunk.size(), 0);
                if (got <= 0 && !(got < 0 && errno == EINTR)) {
                    return;
                }
            }
        }
        if (!deliver(fd, answer, answer.text(request)) || answer.closeAfter_) {
            return;
        }
    }
}

} // namespace nuvtest
