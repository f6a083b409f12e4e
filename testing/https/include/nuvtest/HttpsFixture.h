#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Poco::Net {
class HTTPServer;
}

namespace nuvtest {

// A small HTTPS server on 127.0.0.1 and a free port, on its own threads. It
// answers every request with the status and body it is given and records
// each request (method, path, content type, body). Its certificate, for
// IP 127.0.0.1, is issued by the test CA, which trustTestCa() adds to the
// process's default Qt TLS configuration; an untrusted server shows a
// self-signed certificate instead. Records may be read from any thread.
class HttpsFixture
{
public:
    enum class Certificate
    {
        Trusted,   // issued by the test CA
        Untrusted, // self-signed, vouched for by no CA
    };

    struct Request
    {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    explicit HttpsFixture(Certificate certificate = Certificate::Trusted);
    ~HttpsFixture();
    HttpsFixture(const HttpsFixture&) = delete;
    HttpsFixture& operator=(const HttpsFixture&) = delete;

    // "https://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "/") const;
    unsigned short port() const { return port_; }

    // What later requests are answered (200 and an empty body at first).
    void answer(int status, std::string body);
    // Later requests are recorded, then wait for release() (or the end of
    // the fixture) before they are answered.
    void hold();
    void release();

    std::vector<Request> requests() const;
    std::size_t requestCount() const;

    // Adds the test CA to the default TLS configuration of this process's Qt
    // (once; later calls do nothing). Call it before the code under test
    // reads the default configuration.
    static void trustTestCa();

    // For the request handler: records the request, waits while held.
    void record(Request request, int* status, std::string* body);

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::vector<Request> requests_;
    int status_ = 200;
    std::string body_;
    unsigned short port_ = 0;
    std::unique_ptr<Poco::Net::HTTPServer> server_;
};

} // namespace nuvtest
