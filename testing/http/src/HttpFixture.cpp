/*
 * Answers each HTTP request from a table of scripted entries. The constructor binds a socket and
 * starts the server, whose factory makes a Handler for a request; the handler has lookup() record
 * the path and copy out its entry, then sends the body, a part of it or a 404. Server threads and
 * the test share entries, records and stall state under one mutex. Once release() has run, later
 * Stall requests no longer wait.
 */
#include "nuvtest/HttpFixture.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketAddress.h>

#include <algorithm>
#include <ostream>

namespace nuvtest {

namespace {

class Handler : public Poco::Net::HTTPRequestHandler
{
public:
    explicit Handler(HttpFixture& fixture) : fixture_(fixture) {}

    void handleRequest(Poco::Net::HTTPServerRequest& request,
                       Poco::Net::HTTPServerResponse& response) override
    {
        const std::string& uri = request.getURI();
        // Drops the query, so "/a?x=1" is looked up and recorded as "/a"; without a '?' find()
        // gives npos and the whole URI stays.
        const std::string path = uri.substr(0, uri.find('?'));
        HttpFixture::Entry entry;
        if (!fixture_.lookup(path, entry) || entry.mode == HttpFixture::Mode::NotFound) {
            response.setStatusAndReason(Poco::Net::HTTPResponse::HTTP_NOT_FOUND);
            response.setContentLength(0);
            response.send();
            return;
        }
        response.setContentType("application/octet-stream");
        response.setContentLength(static_cast<std::streamsize>(entry.body.size()));
        response.setKeepAlive(false);
        std::ostream& out = response.send();
        if (entry.mode == HttpFixture::Mode::Serve) {
            out << entry.body;
            out.flush();
            return;
        }
        // With a body of 10 bytes and `bytes` at 4, the client gets 4 of the 10 announced; a
        // `bytes` of 12 is capped to the whole body. The flush below sends them before a stall, as
        // they could otherwise sit in the stream's buffer.
        out.write(entry.body.data(), static_cast<std::streamsize>(std::min(entry.bytes, entry.body.size())));
        out.flush();
        if (entry.mode == HttpFixture::Mode::Stall) {
            fixture_.waitWhileStalled();
        }
        // Returning closes the connection with the body short of its length.
    }

private:
    HttpFixture& fixture_;
};

class Factory : public Poco::Net::HTTPRequestHandlerFactory
{
public:
    explicit Factory(HttpFixture& fixture) : fixture_(fixture) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override
    {
        return new Handler(fixture_);
    }

private:
    HttpFixture& fixture_;
};

} // namespace

HttpFixture::HttpFixture()
{
    // Port 0 lets the system pick a free port, which is known once the socket is bound and so is
    // stored before the server starts.
    Poco::Net::ServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0));
    port_ = socket.address().port();
    auto* params = new Poco::Net::HTTPServerParams;
    params->setKeepAlive(false);
    // A stalled transfer keeps its thread until release(), so eight of them leave none for further
    // requests.
    params->setMaxThreads(8);
    server_ = std::make_unique<Poco::Net::HTTPServer>(new Factory(*this), socket, params);
    server_->start();
}

HttpFixture::~HttpFixture()
{
    // Stalled handlers wait on released_ with no timeout, so they must be woken before the server
    // is stopped.
    release();
    server_->stopAll(true);
}

std::string HttpFixture::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

void HttpFixture::serve(const std::string& path, std::string body, Mode mode, std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    entries_[path] = Entry{std::move(body), mode, bytes};
}

void HttpFixture::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    releasing_ = true;
    released_.notify_all();
}

std::vector<std::string> HttpFixture::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t HttpFixture::requestCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(std::count(requests_.begin(), requests_.end(), path));
}

std::size_t HttpFixture::stalled() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stalled_;
}

bool HttpFixture::lookup(const std::string& path, Entry& entry)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the search, so paths that end in a 404 count as requests too.
    requests_.push_back(path);
    const auto it = entries_.find(path);
    if (it == entries_.end()) {
        return false;
    }
    entry = it->second;
    return true;
}

void HttpFixture::waitWhileStalled()
{
    std::unique_lock<std::mutex> lock(mutex_);
    ++stalled_;
    // Waiting gives up the mutex, so stalled() and other requests go on; the predicate covers
    // spurious wakeups and a release() that came first.
    released_.wait(lock, [this] { return releasing_; });
    --stalled_;
}

} // namespace nuvtest
