// The service client's request path: JSON-RPC round trips per second on the
// request socket, and the throughput of a 2 MB print block sent as a
// "base64:" command parameter (Base64 encoding, JSON text and framing
// included, as the service-routed I/O sends it).
//
// With the tests built, the requests go to the service stand-in of
// testing/service; without them (scripts/bench) to a minimal responder of
// this file that frames requests the same way and answers "OK".
#include <nuvara/com/NuvService.h>

#include <nuvcore/Base64Utils.h>

#include <benchmark/benchmark.h>

#ifdef NUVTEST_HAVE_SERVICE_STANDIN
#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/TestRoot.h"
#else
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#endif

#include <memory>
#include <string>
#include <vector>

namespace {

#ifdef NUVTEST_HAVE_SERVICE_STANDIN

// Offers the same url() and kind() as the built-in variant below, so Fixture and the benchmarks
// compile unchanged against either.
class Responder
{
public:
    Responder() : standIn_(root_) { standIn_.answerOthers(nuvtest::ServiceAnswer::result("OK")); }
    std::string url() const { return standIn_.url(); }
    static const char* kind() { return "stand-in"; }

private:
    // Declared before standIn_, whose constructor takes it; members are built in declaration
    // order.
    nuvtest::TestRoot root_{"nuvbench"};
    nuvtest::ServiceStandIn standIn_;
};

#else

// Answers every request, once its braces balance, with {"id":<its id>,"jsonrpc":"2.0","result":"OK"};
// one connection at a time, as the client makes them.
class Responder
{
public:
    // Binds and listens before the thread starts, so a client may connect as soon as the
    // constructor returns: the backlog holds it until run() accepts. A failed step aborts the
    // program, as there would be nothing to measure.
    Responder()
    {
        char folder[] = "/tmp/nuvbench-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            std::abort();
        }
        folder_ = folder;
        std::filesystem::create_directories(folder_ + "/var/run");
        setenv("NUVARA_ROOT", folder_.c_str(), 1);
        path_ = folder_ + "/var/run/BenchServer.sock";
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        // The extra byte copies the terminating NUL. The path has 45 characters, which fits
        // sun_path.
        std::memcpy(local.sun_path, path_.c_str(), path_.size() + 1);
        listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::listen(listenFd_, 16) != 0) {
            std::abort();
        }
        thread_ = std::thread([this] { run(); });
    }
    ~Responder()
    {
        // The flag must be set before the shutdown makes accept fail, or run() would loop again.
        // The descriptor is closed only after the join, while no thread uses it any more.
        stopping_ = true;
        ::shutdown(listenFd_, SHUT_RDWR);
        thread_.join();
        ::close(listenFd_);
        std::filesystem::remove_all(folder_);
    }
    // Leaves out folder_, which the constructor exports as NUVARA_ROOT; the socket itself is bound
    // at folder_ plus this path.
    std::string url() const { return "/var/run/BenchServer.sock"; }
    static const char* kind() { return "built-in responder"; }

private:
    void run()
    {
        std::vector<char> chunk(64 * 1024);
        while (!stopping_) {
            const int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) {
                continue;
            }
            std::string request;
            // Kept across reads, since a print block request arrives in many chunks. Braces inside
            // string values count too; neither benchmark sends any.
            long depth = 0;
            for (;;) {
                const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
                if (n <= 0) {
                    break;
                }
                bool complete = false;
                for (ssize_t i = 0; i < n && !complete; ++i) {
                    depth += chunk[i] == '{' ? 1 : (chunk[i] == '}' ? -1 : 0);
                    // For {"a":{}} the depth goes 1, 2, 1, 0 and the last brace completes the
                    // request. Asking for '}' keeps bytes ahead of the first brace, also at depth
                    // 0, from ending it.
                    complete = depth == 0 && chunk[i] == '}';
                }
                request.append(chunk.data(), static_cast<std::size_t>(n));
                if (!complete) {
                    continue;
                }
                // The client writes "id" first: {"id":"1",...
                const std::string id = request.size() > 8 ? request.substr(7, 1) : "1";
                // In {"id":"1" the id's character stands at offset 7, behind the opening quote.
                const std::string reply = R"({"id":")" + id + R"(","jsonrpc":"2.0","result":"OK"})";
                ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
                request.clear();
            }
            ::close(fd);
        }
    }

    std::string folder_;
    std::string path_;
    int listenFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

#endif

// The responder is declared first, so it is listening before the service gets its URL and outlives
// the service on destruction.
struct Fixture
{
    Fixture() { service.setUrl(responder.url()); }
    Responder responder;
    nuvara::NuvService service;
};

Fixture& fixture()
{
    // Built on the first call and shared by both benchmarks, so the library's repeated calls to
    // find an iteration count don't set it up again.
    static Fixture made;
    return made;
}

void BM_ServiceRoundTrip(benchmark::State& state)
{
    Fixture& f = fixture();
    state.SetLabel(Responder::kind());
    std::string text;
    for (auto _ : state) {
        if (f.service.sendRequest(&text, "ECHO.Echo", false, "s", "data", "Are you running ?") != 0) {
            state.SkipWithError("request failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// Real time, because the reply is awaited and the calling thread's CPU time would miss that wait.
BENCHMARK(BM_ServiceRoundTrip)->UseRealTime();

void BM_ServicePrintBlock2MB(benchmark::State& state)
{
    Fixture& f = fixture();
    state.SetLabel(Responder::kind());
    std::vector<unsigned char> block(2 * 1024 * 1024);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // The product alone repeats every 256 bytes; the shifted term adds one more every 512, so
        // byte 0 is 0 and byte 512 is 1.
        block[i] = static_cast<unsigned char>(i * 131 + (i >> 9));
    }
    std::string text;
    for (auto _ : state) {
        // Encoded inside the loop so that its cost is timed with the request.
        const std::string command =
            "base64:" + nuvcore::Base64Utils::encode(block.data(), block.size(), false);
        if (f.service.sendRequest(30000, &text, "CMD.SendCommand", true, "ssdd", "device", "Printer 1",
                                  "command", command.c_str(), "timeout", 30000, "session", 0) != 0) {
            state.SkipWithError("request failed");
            break;
        }
    }
    // Counts the raw 2,097,152 bytes, not the roughly 2.8 million Base64 characters sent for them.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(block.size()));
}
BENCHMARK(BM_ServicePrintBlock2MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
