// The service's request server as its clients see it: the real service
// program (test slices beside the real Server slice) in a private root, asked
// over its request socket. ECHO.Echo round trips of one client on one
// connection (rate and latency percentiles), the same rate beside that of a
// private cupsd answering Get-Printer-Attributes on one connection, large
// requests sent in 1024-byte pieces, the processor time of idle connections,
// and 64 clients at once with the service's resident size after each of two
// runs.
//
// The service process and cupsd fixtures belong to the test infrastructure; a
// build without them compiles this file (or the cupsd comparison) to nothing.

#if __has_include(<nuvtest/ServiceProcess.h>) && defined(NUVSERVICE_TESTSLICES)

#include <nuvtest/Poll.h>
#include <nuvtest/ServiceProcess.h>

#include <benchmark/benchmark.h>

#if __has_include(<nuvtest/PrivateCupsd.h>) && __has_include(<cups/cups.h>)
#define NUVSERVICE_BENCH_CUPSD 1
#include <nuvtest/PrivateCupsd.h>

#include <cups/cups.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// One connection to the request socket.
class Connection
{
public:
    explicit Connection(const std::string& path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Connection()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return fd_ >= 0; }
    bool send(const std::string& bytes, std::size_t piece = 0) const
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const std::size_t length =
                piece == 0 ? bytes.size() - sent : std::min(piece, bytes.size() - sent);
            const ssize_t n = ::send(fd_, bytes.data() + sent, length, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    // One reply: bytes until the braces balance.
    std::string reply() const
    {
        std::string text;
        int depth = 0;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0)
                return {};
            for (ssize_t i = 0; i < n; ++i) {
                text += buffer[i];
                if (buffer[i] == '{')
                    ++depth;
                else if (buffer[i] == '}' && --depth == 0)
                    return text;
            }
        }
    }

private:
    int fd_ = -1;
};

std::string echo(const std::string& id, const std::string& data)
{
    return R"({"id":")" + id + R"(","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":")" + data + "\"}}";
}

std::string expected(const std::string& id, const std::string& data)
{
    return R"({"id":")" + id + R"(","jsonrpc":"2.0","result":")" + data + "\"}";
}

// A running service of the benchmark program, logging at `level`.
class Service
{
public:
    explicit Service(int level = 4)
        : process_(NUVSERVICE_TESTSLICES, "ServerSlice real\n",
                   "TRMXService.log = true\nTRMXService.loglevel = " + std::to_string(level) +
                       "\nTRMXService.enableTelemetry = false\n"
                       "RequestServer.pipeaddr = Trmx2Server00\nResourceServer.pipeaddr = "
                       "Trmx2ServerResources00\n"
                       "RequestServer.tcpport = 0\nServiceAddOnManager.enabled = false\n")
    {
        pid_ = process_.start();
        up_ = pid_ > 0 &&
              nuvtest::pollUntil([this] { return Connection(socket()).ok(); }, std::chrono::seconds(30));
    }
    ~Service()
    {
        if (pid_ > 0) {
            process_.signal(SIGTERM);
            process_.wait();
        }
    }
    bool up() const { return up_; }
    std::string socket() const { return process_.root().real("/var/run/Trmx2Server00.sock"); }
    pid_t pid() const { return pid_; }

private:
    nuvtest::ServiceProcess process_;
    pid_t pid_ = -1;
    bool up_ = false;
};

Service& service()
{
    static Service running;
    return running;
}

// The level the service is installed with, and the level of the tests' service.
constexpr int kInstalledLevel = 7;
// The tests' level is the one of their service's properties.
int testsLevel()
{
    const std::string_view properties(nuvtest::ServiceProcess::kProperties);
    const std::size_t at = properties.find("loglevel = ");
    return at == std::string_view::npos ? 8 : properties[at + 11] - '0';
}

Service& serviceAt(int level)
{
    static Service installed(kInstalledLevel);
    static Service tests(testsLevel());
    return level == kInstalledLevel ? installed : tests;
}

long procValue(pid_t pid, const std::string& file, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

// User plus system processor time of the process, in clock ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// One ECHO.Echo round trip with id `n` on the connection; its time in
// microseconds, or a negative value when the reply is wrong.
double echoRoundTrip(const Connection& connection, std::int64_t n)
{
    const std::string id = std::to_string(n);
    const auto start = std::chrono::steady_clock::now();
    if (!connection.send(echo(id, "hello")) || connection.reply() != expected(id, "hello"))
        return -1;
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void BM_EchoOneClient(benchmark::State& state)
{
    if (!service().up()) {
        state.SkipWithError("the service did not start");
        return;
    }
    Connection connection(service().socket());
    std::vector<double> latencies;
    std::int64_t n = 0;
    for (auto _ : state) {
        const double micros = echoRoundTrip(connection, ++n);
        if (micros < 0) {
            state.SkipWithError("wrong reply");
            break;
        }
        latencies.push_back(micros);
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        state.counters["p50_us"] = latencies[latencies.size() / 2];
        state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EchoOneClient)->UseRealTime();

#ifdef NUVSERVICE_BENCH_CUPSD
// A private cupsd with one queue, made on first use from the main thread and
// stopped at exit.
class Cupsd
{
public:
    static constexpr const char* kQueue = "bench";

    Cupsd() : unavailable_(nuvtest::PrivateCupsd::unavailableReason())
    {
        if (!unavailable_.empty())
            return;
        try {
            cupsd_.start();
            cupsd_.addQueue(kQueue, "usb://Nuvara/Bench?serial=B1", "Nuvara Bench");
        } catch (const std::exception& error) {
            unavailable_ = error.what();
        }
    }
    // Empty when the scheduler runs, else why it does not.
    const std::string& unavailable() const { return unavailable_; }
    std::string socketPath() const { return cupsd_.socketPath(); }

private:
    nuvtest::PrivateCupsd cupsd_;
    std::string unavailable_;
};

Cupsd& cupsd()
{
    static Cupsd running;
    return running;
}

// Get-Printer-Attributes on the connection, asking for ipptool's
// get-printer-attributes.test attributes ("all", "media-col-database") or
// only "printer-state"; true when cupsd answered successful-ok.
bool getPrinterAttributes(http_t* http, const std::string& printerUri, bool stateOnly)
{
    static const char* const kAll[] = {"all", "media-col-database"};
    static const char* const kState[] = {"printer-state"};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.c_str());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", stateOnly ? 1 : 2,
                  nullptr, stateOnly ? kState : kAll);
    ipp_t* response = cupsDoRequest(http, request, "/");
    const bool ok = response != nullptr && ippGetStatusCode(response) == IPP_STATUS_OK;
    ippDelete(response);
    return ok;
}

// cupsd answering Get-Printer-Attributes from one client on one connection
// (the timed loop: items_per_second; range(0) 0: ipptool's request, 1: only
// printer-state), then as many ECHO.Echo round trips (at least 10,000) on one
// connection to the service; both rates and their ratio are counters.
void BM_EchoAgainstCupsdGetPrinterAttributes(benchmark::State& state)
{
    if (!service().up()) {
        state.SkipWithError("the service did not start");
        return;
    }
    if (!cupsd().unavailable().empty()) {
        state.SkipWithError(("no private cupsd: " + cupsd().unavailable()).c_str());
        return;
    }
    http_t* http = httpConnect2(cupsd().socketPath().c_str(), 631, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER,
                                1, 10000, nullptr);
    if (http == nullptr) {
        state.SkipWithError("cannot connect to the private cupsd");
        return;
    }
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                     Cupsd::kQueue);
    std::int64_t n = 0;
    const auto cupsdStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!getPrinterAttributes(http, uri, state.range(0) == 1)) {
            state.SkipWithError("cupsd did not answer successful-ok");
            break;
        }
        ++n;
    }
    const double cupsdSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - cupsdStart).count();
    httpClose(http);
    if (n == 0 || cupsdSeconds <= 0)
        return;
    Connection connection(service().socket());
    const std::int64_t echoes = std::max<std::int64_t>(n, 10000);
    const auto echoStart = std::chrono::steady_clock::now();
    for (std::int64_t i = 1; i <= echoes; ++i) {
        if (echoRoundTrip(connection, i) < 0) {
            state.SkipWithError("wrong reply");
            return;
        }
    }
    const double echoSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - echoStart).count();
    const double cupsdRate = static_cast<double>(n) / cupsdSeconds;
    const double echoRate = static_cast<double>(echoes) / echoSeconds;
    state.SetItemsProcessed(state.iterations());
    state.counters["cupsd_per_s"] = cupsdRate;
    state.counters["echo_per_s"] = echoRate;
    state.counters["echo_to_cupsd"] = echoRate / cupsdRate;
}
BENCHMARK(BM_EchoAgainstCupsdGetPrinterAttributes)->Arg(0)->Arg(1)->UseRealTime();

// ECHO.Echo round trips at the service's installed log level and at the
// tests' level (range(0)), from range(1) clients at once on a connection
// each, beside the private cupsd answering ipptool's Get-Printer-Attributes
// in the same run: both rates, their ratio and the round trips' p50 and p99.
void BM_EchoAtLogLevelBesideCupsd(benchmark::State& state)
{
    Service& running = serviceAt(static_cast<int>(state.range(0)));
    const int clients = static_cast<int>(state.range(1));
    if (!running.up()) {
        state.SkipWithError("the service did not start");
        return;
    }
    if (!cupsd().unavailable().empty()) {
        state.SkipWithError(("no private cupsd: " + cupsd().unavailable()).c_str());
        return;
    }
    constexpr int kCupsdRequests = 2000;
    constexpr int kEchoesPerClient = 40000;
    for (auto _ : state) {
        http_t* http = httpConnect2(cupsd().socketPath().c_str(), 631, nullptr, AF_LOCAL,
                                    HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr);
        if (http == nullptr) {
            state.SkipWithError("cannot connect to the private cupsd");
            return;
        }
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                         "/printers/%s", Cupsd::kQueue);
        const auto cupsdStart = std::chrono::steady_clock::now();
        for (int i = 0; i < kCupsdRequests; ++i) {
            if (!getPrinterAttributes(http, uri, false)) {
                httpClose(http);
                state.SkipWithError("cupsd did not answer successful-ok");
                return;
            }
        }
        const double cupsdSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - cupsdStart).count();
        httpClose(http);

        std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
        std::atomic<long> errors{0};
        std::vector<std::thread> threads;
        const auto echoStart = std::chrono::steady_clock::now();
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                Connection connection(running.socket());
                auto& mine = latencies[static_cast<std::size_t>(c)];
                mine.reserve(kEchoesPerClient);
                for (int i = 0; i < kEchoesPerClient; ++i) {
                    const double micros =
                        echoRoundTrip(connection, static_cast<std::int64_t>(c) * 1000000 + i);
                    if (micros < 0) {
                        ++errors;
                        return;
                    }
                    mine.push_back(micros);
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
        const double echoSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - echoStart).count();
        if (errors.load() != 0) {
            state.SkipWithError("wrong reply");
            return;
        }
        std::vector<double> all;
        for (const auto& mine : latencies)
            all.insert(all.end(), mine.begin(), mine.end());
        std::sort(all.begin(), all.end());
        const double cupsdRate = kCupsdRequests / cupsdSeconds;
        const double echoRate = static_cast<double>(all.size()) / echoSeconds;
        state.counters["log_level"] = static_cast<double>(state.range(0));
        state.counters["clients"] = clients;
        state.counters["echo_per_s"] = echoRate;
        state.counters["cupsd_per_s"] = cupsdRate;
        state.counters["echo_to_cupsd"] = echoRate / cupsdRate;
        state.counters["p50_us"] = all[all.size() / 2];
        state.counters["p99_us"] = all[all.size() * 99 / 100];
    }
}
BENCHMARK(BM_EchoAtLogLevelBesideCupsd)
    ->ArgsProduct({{kInstalledLevel, testsLevel()}, {1, 8}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

void BM_LargeRequestInKilobytePieces(benchmark::State& state)
{
    if (!service().up()) {
        state.SkipWithError("the service did not start");
        return;
    }
    const std::string data(static_cast<std::size_t>(state.range(0)) << 20, 'x');
    const std::string request = echo("1", data);
    const std::string answer = expected("1", data);
    for (auto _ : state) {
        Connection connection(service().socket());
        if (!connection.send(request, 1024) || connection.reply() != answer) {
            state.SkipWithError("wrong reply");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(request.size()));
    state.counters["MB"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LargeRequestInKilobytePieces)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SixteenIdleConnections(benchmark::State& state)
{
    if (!service().up()) {
        state.SkipWithError("the service did not start");
        return;
    }
    std::vector<std::unique_ptr<Connection>> idle;
    for (int i = 0; i < 16; ++i)
        idle.push_back(std::make_unique<Connection>(service().socket()));
    long ticks = 0;
    double seconds = 0;
    for (auto _ : state) {
        const long before = cpuTicks(service().pid());
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ticks += cpuTicks(service().pid()) - before;
        seconds += 0.5;
    }
    state.counters["service_cpu_ms_per_s"] =
        seconds > 0 ? ticks * 1000.0 / ::sysconf(_SC_CLK_TCK) / seconds : 0;
}
BENCHMARK(BM_SixteenIdleConnections)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// 64 clients at once, `range(0)` requests each, half a connection per
// request and half one connection each; run twice, the resident size after
// each run and the errors are counters.
void BM_SixtyFourClients(benchmark::State& state)
{
    if (!service().up()) {
        state.SkipWithError("the service did not start");
        return;
    }
    const int requests = static_cast<int>(state.range(0));
    std::atomic<long> errors{0};
    std::vector<long> rss;
    for (auto _ : state) {
        std::vector<std::thread> clients;
        for (int c = 0; c < 64; ++c) {
            clients.emplace_back([&, c] {
                std::unique_ptr<Connection> longOne;
                if (c % 2 == 1)
                    longOne = std::make_unique<Connection>(service().socket());
                for (int i = 0; i < requests; ++i) {
                    const std::string id = std::to_string(c) + "." + std::to_string(i);
                    std::unique_ptr<Connection> own;
                    const Connection* connection = longOne.get();
                    if (connection == nullptr) {
                        own = std::make_unique<Connection>(service().socket());
                        connection = own.get();
                    }
                    if (!connection->send(echo(id, id)) || connection->reply() != expected(id, id))
                        ++errors;
                }
            });
        }
        for (auto& client : clients)
            client.join();
        rss.push_back(procValue(service().pid(), "status", "VmRSS:"));
    }
    state.SetItemsProcessed(state.iterations() * 64 * requests);
    state.counters["errors"] = static_cast<double>(errors.load());
    if (rss.size() >= 2 && rss[0] > 0)
        state.counters["rss_growth_pct"] =
            100.0 * static_cast<double>(rss[1] - rss[0]) / static_cast<double>(rss[0]);
    if (!rss.empty())
        state.counters["rss_kB"] = static_cast<double>(rss.back());
}
BENCHMARK(BM_SixtyFourClients)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

#endif
