#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Poco::Net {
class HTTPServer;
}

namespace nuvtest {

// A small HTTP server on 127.0.0.1 and a free port, serving bodies by path
// (the request's path as sent, still encoded) on its own threads. Each path
// can be told to fail: 404, a stall after the first bytes (until release() or
// the fixture goes), or a transfer cut after some bytes with the whole length
// announced. Every request's path is recorded. Scripts and records may be
// used from any thread.
class HttpFixture
{
public:
    enum class Mode
    {
        Serve,    // 200 with the body
        NotFound, // 404
        Stall,    // the headers and `bytes` of the body, then nothing until release()
        Cut,      // the headers with the whole length, `bytes` of the body, then the connection closes
    };

    HttpFixture();
    ~HttpFixture();
    HttpFixture(const HttpFixture&) = delete;
    HttpFixture& operator=(const HttpFixture&) = delete;

    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;
    unsigned short port() const { return port_; }

    void serve(const std::string& path, std::string body, Mode mode = Mode::Serve, std::size_t bytes = 0);
    // Lets every stalled transfer end (its connection closes without the rest).
    void release();

    std::vector<std::string> requests() const;
    std::size_t requestCount(const std::string& path) const;
    // Transfers that are stalled right now.
    std::size_t stalled() const;

    struct Entry
    {
        std::string body;
        Mode mode = Mode::Serve;
        std::size_t bytes = 0;
    };

    // For the request handler.
    bool lookup(const std::string& path, Entry& entry);
    void waitWhileStalled();

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Entry> entries_;
    std::vector<std::string> requests_;
    std::size_t stalled_ = 0;
    bool releasing_ = false;
    unsigned short port_ = 0;
    std::unique_ptr<Poco::Net::HTTPServer> server_;
};

} // namespace nuvtest
