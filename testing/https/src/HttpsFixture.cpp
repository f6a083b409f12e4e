/*
 * Runs a TLS server that gives one current answer to whatever is asked. For each request the
 * handler reads the whole body, hands the request to record(), and sends the status and body that
 * record() gives back. record() is also where a held request blocks, so hold(), release() and
 * answer() steer the server threads through state shared under one mutex. Unlike a release that
 * lasts, release() here only clears the hold, and hold() can set it again.
 */
#include "nuvtest/HttpsFixture.h"

#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/Net/SecureServerSocket.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/StreamCopier.h>

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

namespace nuvtest {

namespace {

// The build supplies this directory; it has to contain the key and .pem pairs named "server" and
// "untrusted", and ca.pem for trustTestCa().
const std::string kCertDir = NUVTEST_HTTPS_CERT_DIR;

class Handler : public Poco::Net::HTTPRequestHandler
{
public:
    explicit Handler(HttpsFixture& fixture) : fixture_(fixture) {}

    void handleRequest(Poco::Net::HTTPServerRequest& request,
                       Poco::Net::HTTPServerResponse& response) override
    {
        HttpsFixture::Request seen;
        seen.method = request.getMethod();
        // The URI is kept as sent, query included, so a test compares against "/jobs?id=7" and not
        // "/jobs".
        seen.path = request.getURI();
        seen.contentType = request.getContentType();
        std::ostringstream body;
        // The body is read to its end before recording, so a request that shows up in requests()
        // is already complete.
        Poco::StreamCopier::copyStream(request.stream(), body);
        seen.body = body.str();
        int status = 200;
        std::string answer;
        // Blocks here while the fixture is held; nothing of the response has been sent by then.
        fixture_.record(std::move(seen), &status, &answer);
        response.setStatus(static_cast<Poco::Net::HTTPResponse::HTTPStatus>(status));
        response.setContentType("application/json");
        response.setContentLength(static_cast<std::streamsize>(answer.size()));
        response.setKeepAlive(false);
        response.send() << answer;
    }

private:
    HttpsFixture& fixture_;
};

class Factory : public Poco::Net::HTTPRequestHandlerFactory
{
public:
    explicit Factory(HttpsFixture& fixture) : fixture_(fixture) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override
    {
        return new Handler(fixture_);
    }

private:
    HttpsFixture& fixture_;
};

} // namespace

HttpsFixture::HttpsFixture(Certificate certificate)
{
    // Paired with uninitializeSSL() in the destructor, and needed before the context below is
    // made.
    Poco::Net::initializeSSL();
    const std::string name = certificate == Certificate::Trusted ? "server" : "untrusted";
    // VERIFY_NONE on the server side means that clients are not asked for a certificate of their
    // own; it does not affect how they check this one.
    Poco::Net::Context::Ptr context =
        new Poco::Net::Context(Poco::Net::Context::TLS_SERVER_USE, kCertDir + "/" + name + ".key",
                               kCertDir + "/" + name + ".pem", "", Poco::Net::Context::VERIFY_NONE);
    Poco::Net::SecureServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0), 64, context);
    port_ = socket.address().port();
    auto* params = new Poco::Net::HTTPServerParams;
    params->setKeepAlive(false);
    // Held requests keep their threads, so at most four can wait in record() at once; a fifth is
    // recorded only after a thread comes free.
    params->setMaxThreads(4);
    server_ = std::make_unique<Poco::Net::HTTPServer>(new Factory(*this), socket, params);
    server_->start();
}

HttpsFixture::~HttpsFixture()
{
    release();
    server_->stopAll(true);
    // Members are destroyed after the destructor's body, so without this reset the server and its
    // TLS socket would outlive the SSL shutdown below.
    server_.reset();
    Poco::Net::uninitializeSSL();
}

std::string HttpsFixture::url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpsFixture::answer(int status, std::string body)
{
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    body_ = std::move(body);
}

std::vector<HttpsFixture::Request> HttpsFixture::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t HttpsFixture::requestCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void HttpsFixture::hold()
{
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = true;
}

void HttpsFixture::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = false;
    released_.notify_all();
}

void HttpsFixture::record(Request request, int* status, std::string* body)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Stored before the wait, so a test can use requestCount() to see that a held request has
    // arrived. The answer is copied after the wait, so an answer() given during the hold applies
    // to that request.
    requests_.push_back(std::move(request));
    released_.wait(lock, [this] { return !holding_; });
    *status = status_;
    *body = body_;
}

void HttpsFixture::trustTestCa()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Qt hands out a copy of the default configuration, so the added CA counts only once the
        // copy is set back, and only for connections that take the default afterwards.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QString::fromStdString(kCertDir + "/ca.pem"), QSsl::Pem);
        QSslConfiguration::setDefaultConfiguration(configuration);
    });
}

} // namespace nuvtest
