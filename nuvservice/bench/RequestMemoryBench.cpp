// The memory the real service takes for large requests, as the system sees
// it: the service program (test slices beside the real Server slice) in a
// private root, sent ECHO.Echo requests of tens of MiB over its request
// socket. Its peak resident size (VmHWM, reset before each run) above its
// size before the requests, as a multiple of the request's size, and its
// resident size once the requests have ended, against its size before.
//
// The service process fixture belongs to the test infrastructure; a build
// without it compiles this file to nothing.

#if __has_include(<nuvtest/ServiceProcess.h>) && defined(NUVSERVICE_TESTSLICES)

#include <nuvtest/Poll.h>
#include <nuvtest/ServiceProcess.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int connectTo(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends the request and reads the reply while sending (the service answers
// only once the request is whole, but a large reply must not wait on us).
bool roundTrip(const std::string& path, const std::string& request, std::size_t replySize)
{
    const int fd = connectTo(path);
    if (fd < 0)
        return false;
    bool sent = true;
    std::thread writer([&] {
        std::size_t done = 0;
        while (done < request.size()) {
            const ssize_t n = ::send(fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
            if (n <= 0) {
                sent = false;
                return;
            }
            done += static_cast<std::size_t>(n);
        }
    });
    std::vector<char> buffer(1 << 20);
    std::size_t received = 0;
    while (received < replySize) {
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        received += static_cast<std::size_t>(n);
    }
    writer.join();
    ::close(fd);
    return sent && received == replySize;
}

long procKb(pid_t pid, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

// The service's resident size once it stays within 1% for a tenth of a second.
long settledRssKb(pid_t pid)
{
    long previous = procKb(pid, "VmRSS:");
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long now = procKb(pid, "VmRSS:");
        if (now >= 0 && previous >= 0 && std::labs(now - previous) * 100 <= previous)
            return now;
        previous = now;
    }
    return previous;
}

// range(0): the service's log level; range(1): MiB of data per request;
// range(2): requests at once, each on a connection of its own.
void BM_LargeEchoMemory(benchmark::State& state)
{
    nuvtest::ServiceProcess process(
        NUVSERVICE_TESTSLICES, "ServerSlice real\n",
        "TRMXService.log = true\nTRMXService.loglevel = " + std::to_string(state.range(0)) +
            "\nTRMXService.enableTelemetry = false\nRequestServer.pipeaddr = Trmx2Server00\n"
            "ResourceServer.pipeaddr = Trmx2ServerResources00\nRequestServer.tcpport = 0\n"
            "ServiceAddOnManager.enabled = false\n");
    const pid_t pid = process.start();
    const std::string path = process.root().real("/var/run/Trmx2Server00.sock");
    if (pid <= 0 || !nuvtest::pollUntil(
                        [&] {
                            const int fd = connectTo(path);
                            if (fd >= 0)
                                ::close(fd);
                            return fd >= 0;
                        },
                        std::chrono::seconds(30))) {
        state.SkipWithError("the service did not start");
        return;
    }
    const std::string data(static_cast<std::size_t>(state.range(1)) << 20, 'x');
    const std::string request =
        R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":")" + data + "\"}}";
    const std::size_t replySize =
        std::string(R"({"id":"1","jsonrpc":"2.0","result":""})").size() + data.size();
    const int clients = static_cast<int>(state.range(2));
    // A small request first, so that what the service keeps for any request is in its start size.
    roundTrip(path, R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"x"}})",
              std::string(R"({"id":"1","jsonrpc":"2.0","result":"x"})").size());
    for (auto _ : state) {
        const long start = settledRssKb(pid);
        std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
        std::vector<std::thread> threads;
        std::atomic<int> failed{0};
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&] {
                if (!roundTrip(path, request, replySize))
                    ++failed;
            });
        for (auto& thread : threads)
            thread.join();
        if (failed.load() != 0) {
            state.SkipWithError("wrong reply");
            break;
        }
        const long peak = procKb(pid, "VmHWM:");
        const long end = settledRssKb(pid);
        const double requestKb = static_cast<double>(request.size()) / 1024.0;
        state.counters["start_MB"] = start / 1024.0;
        state.counters["peak_MB"] = peak / 1024.0;
        state.counters["end_MB"] = end / 1024.0;
        state.counters["peak_per_request_size"] = (peak - start) / (requestKb * clients);
        state.counters["end_vs_start_pct"] =
            100.0 * static_cast<double>(end - start) / static_cast<double>(start);
    }
    process.signal(SIGTERM);
    process.wait();
}
BENCHMARK(BM_LargeEchoMemory)
    ->Args({4, 50, 1})
    ->Args({4, 60, 4})
    ->Args({7, 50, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

#endif
