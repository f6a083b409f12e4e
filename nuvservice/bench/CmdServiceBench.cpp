// The command service as its clients see it: the real service program (real
// Server, Device and Devices slices, a test Print slice) supervising an
// emulated printer behind a private cupsd queue, asked over its request
// socket on one connection. CMD.GetStatus against ECHO.Echo (goal: at least
// 80 % of its rate), and CMD.SendCommand "Rfv" within a reservation and
// outside one against the device library's direct round trip to the
// emulator (goal: at most 1.5 times its time). The ratios are the counters
// "of_echo" and "of_direct" of the CMD benchmarks.
//
// The fixture belongs to the test infrastructure; a build without it
// compiles this file to nothing.

#if __has_include(<nuvtest/ServiceProcess.h>) && __has_include(<nuvtest/PrivateCupsd.h>) &&                  \
    __has_include("nuvemu/Emulator.h") && defined(NUVSERVICE_TESTSLICES)

#include "ManagedPrinterService.h"

#include <nuvara/com/Connection.h>
#include <nuvara/com/NuvServiceReplyFramer.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <sys/socket.h>

namespace {

using nuvtest::ManagedPrinterService;

// The supervised printer of the whole benchmark program.
class Fixture
{
public:
    Fixture() : service_("", "TRMXService.loglevel = 4\n") { failure_ = service_.startSupervised(); }
    const std::string& failure() const { return failure_; }
    ManagedPrinterService& service() { return service_; }

private:
    ManagedPrinterService service_;
    std::string failure_;
};

Fixture& fixture()
{
    static Fixture running;
    return running;
}

// Items per second of the last run of each reference benchmark.
double echoRate = 0;
double directRate = 0;

// One reply read in chunks and framed as the device library frames it (the
// client's own cost stays small beside the service's); empty when the
// connection broke.
std::string readReply(int fd)
{
    nuvara::NuvServiceReplyFramer framer;
    std::string text;
    char buffer[4096];
    while (framer.state() == nuvara::NuvServiceReplyFramer::State::NeedMore) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return std::string();
        text.append(buffer, static_cast<std::size_t>(n));
        framer.feed(buffer, static_cast<std::size_t>(n));
    }
    return text.substr(0, framer.length());
}

// Round trips of one request on one connection; false when a reply is not a success.
bool roundTrips(benchmark::State& state, const std::string& request)
{
    nuvtest::Client client = nuvtest::Client::unix(fixture().service().socketPath());
    for (auto _ : state) {
        if (!client.send(request) || ManagedPrinterService::errorCode(readReply(client.fd())) != 0) {
            state.SkipWithError("request failed");
            return false;
        }
    }
    state.SetItemsProcessed(state.iterations());
    return true;
}

double rateOf(const benchmark::State& state, double seconds)
{
    return seconds > 0 ? static_cast<double>(state.iterations()) / seconds : 0;
}

template <typename Body>
void timed(benchmark::State& state, double* rate, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ok = body();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (ok && rate != nullptr)
        *rate = rateOf(state, seconds);
}

void BM_Echo(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    timed(state, &echoRate, [&] {
        return roundTrips(state, ManagedPrinterService::request("ECHO.Echo", R"({"data":"hello"})"));
    });
}
BENCHMARK(BM_Echo)->UseRealTime();

void BM_CmdGetStatus(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    double rate = 0;
    timed(state, &rate, [&] {
        return roundTrips(state, ManagedPrinterService::request("CMD.GetStatus", R"({"device":"P"})"));
    });
    if (echoRate > 0)
        state.counters["of_echo"] = rate / echoRate;
}
BENCHMARK(BM_CmdGetStatus)->UseRealTime();

// The device library's own round trip of "Rfv" to the emulator, direct.
void BM_DirectRfv(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    std::unique_ptr<nuvara::Connection> connection = nuvara::Connection::build(
        fixture().service().emulator().uri() + "?type=nuvara", NUVARA_OPEN_MODE_DIRECT);
    if (connection == nullptr || !connection->open()) {
        state.SkipWithError("no direct connection to the emulator");
        return;
    }
    timed(state, &directRate, [&] {
        char reply[1024];
        for (auto _ : state) {
            if (connection->sendCommand("Rfv", reply, sizeof(reply), 30000) < 0) {
                state.SkipWithError("Rfv failed");
                return false;
            }
        }
        state.SetItemsProcessed(state.iterations());
        return true;
    });
    connection->close();
}
BENCHMARK(BM_DirectRfv)->UseRealTime();

void BM_CmdSendCommandRfv(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    ManagedPrinterService& service = fixture().service();
    std::string session;
    if (state.range(0) == 1) {
        session = ManagedPrinterService::resultText(service.ask("CMD.Reserve", R"({"device":"P"})"));
        if (session.empty() || session[0] == '-') {
            state.SkipWithError("no reservation");
            return;
        }
    }
    const std::string params = session.empty()
                                   ? std::string(R"({"device":"P","command":"base64:UmZ2"})")
                                   : R"({"device":"P","command":"base64:UmZ2","session":)" + session + "}";
    double rate = 0;
    timed(state, &rate,
          [&] { return roundTrips(state, ManagedPrinterService::request("CMD.SendCommand", params)); });
    if (!session.empty())
        service.ask("CMD.Release", R"({"device":"P","session":)" + session + "}");
    // Time per command relative to the direct round trip: the inverse ratio of the rates.
    if (rate > 0 && directRate > 0)
        state.counters["of_direct"] = directRate / rate;
}
BENCHMARK(BM_CmdSendCommandRfv)->Arg(1)->Arg(0)->ArgName("reserved")->UseRealTime();

} // namespace

#endif
