#pragma once

#include "nuvtest/SocketServing.h"

#include <Poco/Dynamic/Var.h>
#include <Poco/JSON/Object.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nuvtest {

class TestRoot;

// One request as the stand-in received it.
struct ServiceRequest
{
    std::string raw;                // the request's bytes, up to where its braces balance
    bool parsed = false;            // raw is a JSON object
    std::string id;                 // its "id" as text ("" when absent)
    std::string method;             // its "method" ("" when absent)
    Poco::JSON::Object::Ptr params; // its "params" object, null when absent or not an object
    int connection = 0;             // the connection it came on, numbered from 1 in accept order

    // params."name" as text; "" when absent.
    std::string param(const std::string& name) const;
};

// What the stand-in does with one request.
class ServiceAnswer
{
public:
    // {"id":<request id>,"jsonrpc":"2.0","result":<value>}; a Poco::JSON::Object::Ptr
    // value is written as an object, an empty value as null.
    static ServiceAnswer result(const Poco::Dynamic::Var& value);
    // {"error":{"code":<code>,"message":<message>},"id":...,"jsonrpc":"2.0"}, as the request services write
    // it.
    static ServiceAnswer error(int code, const std::string& message);
    // The same with the error's "data" member, these text members.
    static ServiceAnswer error(int code, const std::string& message,
                               const std::vector<std::pair<std::string, std::string>>& data);
    // {"error":"<code>","id":...,"jsonrpc":"2.0","message":<message>}, the request supervisor's own form.
    static ServiceAnswer supervisorError(int code, const std::string& message);
    // These bytes, whatever the request (garbage, a cut or oversized reply).
    static ServiceAnswer raw(std::string bytes);
    // No reply: the connection stays open, unread, until the client closes it.
    static ServiceAnswer silence();
    // The connection is closed at once, without a reply.
    static ServiceAnswer hangUp();

    // Waits this long before the first byte of the reply.
    ServiceAnswer& delay(std::chrono::milliseconds wait);
    // Sends the reply in pieces of `bytes` bytes, `pause` apart.
    ServiceAnswer& pieces(std::size_t bytes, std::chrono::milliseconds pause = std::chrono::milliseconds(1));
    // Sends the reply cut at these offsets (ascending), `pause` between pieces.
    ServiceAnswer& splitAt(std::vector<std::size_t> offsets,
                           std::chrono::milliseconds pause = std::chrono::milliseconds(2));
    // Closes the connection once the reply (or the part of it kept by cutAfter) is out.
    ServiceAnswer& closeAfter();
    // Sends only the first `bytes` bytes of the reply, then closes the connection.
    ServiceAnswer& cutAfter(std::size_t bytes);
    // Replies with this id instead of the request's.
    ServiceAnswer& id(const std::string& replyId);

    // The reply text for a request (empty for silence and hangUp).
    std::string text(const ServiceRequest& request) const;

private:
    friend class ServiceStandIn;
    enum class Kind
    {
        Result,
        Error,
        SupervisorError,
        Raw,
        Silence,
        HangUp
    };

    Kind kind_ = Kind::Result;
    Poco::Dynamic::Var value_;
    int code_ = 0;
    std::string message_;
    std::vector<std::pair<std::string, std::string>> data_;
    std::string raw_;
    std::chrono::milliseconds delay_{0};
    std::size_t pieceBytes_ = 0;
    std::chrono::milliseconds pause_{0};
    std::vector<std::size_t> splits_;
    bool closeAfter_ = false;
    std::size_t cutAfter_ = static_cast<std::size_t>(-1);
    bool overrideId_ = false;
    std::string id_;
};

// A stand-in of the service's request socket: a JSON-RPC 2.0 responder on
// a Unix-domain socket "/var/run/<address>.sock" inside a TestRoot, framed
// as the service frames it. A request is complete when its braces balance
// (counted as the service counts them, strings not excepted); the reply goes
// back with no length prefix and no line end; the connection stays open for
// further requests until the client closes it. A first piece without "{" or
// "[" is closed without a reply, a request that does not parse gets the
// service's -32603 reply with an empty id, and a method without a script
// gets -32601 "(E) Method not found".
//
// Each connection is served on its own thread. Scripts and the record may be
// used from any thread while it runs. Every request is recorded before its
// answer goes out.
class ServiceStandIn
{
public:
    using Handler = std::function<ServiceAnswer(const ServiceRequest&)>;

    // Listens at root.real("/var/run/" + address + ".sock"). Throws std::runtime_error when it cannot.
    explicit ServiceStandIn(const TestRoot& root, const std::string& address = "Trmx2Server00");
    // Listens at runFolder + "/" + address + ".sock".
    ServiceStandIn(const std::string& runFolder, const std::string& address);
    ~ServiceStandIn();
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    const std::string& address() const { return address_; }
    // The socket's path as the suite names it, "/var/run/<address>.sock" (for NuvService::setUrl).
    std::string url() const { return "/var/run/" + address_ + ".sock"; }
    // The socket's real path.
    const std::string& socketPath() const { return socketPath_; }

    // Every later request of `method` gets this answer.
    void answer(const std::string& method, const ServiceAnswer& answer);
    // The next request of `method` gets this answer; queued before the lasting one.
    void answerOnce(const std::string& method, const ServiceAnswer& answer);
    // Every later request of `method` is answered by the handler (on the connection's thread).
    void handle(const std::string& method, Handler handler);
    // The answer of methods without a script of their own.
    void answerOthers(const ServiceAnswer& answer);
    // Drops every script.
    void clearScripts();

    std::vector<ServiceRequest> requests() const;
    std::vector<ServiceRequest> requests(const std::string& method) const;
    std::size_t requestCount(const std::string& method) const;
    void clearRequests();
    // Waits until at least `count` requests have come; false on time-out.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Connections accepted so far.
    int connectionCount() const;

    // How long an incomplete request may wait for its next piece before the
    // connection is closed without a reply (the service's default: 5000 ms).
    void setReceiveTimeout(std::chrono::milliseconds timeout);
    // Closes every connection, without a reply, once it has received this
    // many bytes of a request (a service that goes away mid-request); 0 turns
    // it off.
    void closeAfterReceiving(std::size_t bytes);

private:
    struct Script
    {
        std::deque<Handler> once;
        Handler lasting;
    };

    void start();
    void serve(int fd, int number);
    Handler pick(const std::string& method);
    bool waitStop(std::chrono::milliseconds duration) const; // true when stopping
    bool deliver(int fd, const ServiceAnswer& answer, const std::string& text) const;

    std::string address_;
    std::string socketPath_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Script> scripts_;
    Handler others_;
    std::vector<ServiceRequest> requests_;
    int connections_ = 0;
    std::chrono::milliseconds receiveTimeout_{5000};
    std::size_t closeAfterReceiving_ = 0;

    ConnectionThreads connectionThreads_;
};

} // namespace nuvtest
