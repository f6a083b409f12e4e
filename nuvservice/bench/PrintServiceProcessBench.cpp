// One duplex card printed by the device library's print session through the
// real service program (its own slices, the printer supervised behind a
// private cupsd queue, automatic mode) against the same card printed
// directly on the same emulator, each timed from printExec until the
// emulator delivered the card. Goal: through the service at most 1.5 times
// the direct time (the counter "of_direct" of the service benchmark).
//
// The fixture belongs to the test infrastructure; a build without it
// compiles this file to nothing.

#if __has_include(<nuvtest/ServiceProcess.h>) && __has_include(<nuvtest/PrivateCupsd.h>) &&                  \
    __has_include("nuvemu/Emulator.h") && defined(NUVSERVICE_PROGRAM)

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"

#include <nuvara/com/Connection.h>
#include <nuvara/com/Device.h>
#include <nuvara/print/PrintSession.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

using nuvtest::ManagedPrinterService;

// The supervised printer of the whole benchmark program, with the default
// options of its model where the service's print jobs read them.
class Fixture
{
public:
    Fixture()
        : service_("", "TRMXService.loglevel = 4\nTRMXService.enableTelemetry = false\n", NUVSERVICE_PROGRAM)
    {
        service_.writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        // The emulator does not model the raw-data synchronisation flag that
        // the service's job checkpoints wait for: it stays on.
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
            service_.printer().raiseFlag(flag);
        failure_ = service_.startSupervised();
    }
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

double directSeconds = 0;

int delivered()
{
    return fixture().service().printer().state().job.cardsDelivered;
}

// Prints the card `iterations` times with the session of `connection`; the
// seconds per card, 0 on a failure (reported on the state).
double printCards(benchmark::State& state, nuvara::Connection& connection)
{
    auto session = nuvara::PrintSession::build(connection);
    printtest::setDuplexCard(*session);
    double total = 0;
    for (auto _ : state) {
        const int before = delivered();
        const auto start = std::chrono::steady_clock::now();
        session->invalidate();
        if (session->printExec(60000) != 0) {
            state.SkipWithError("print failed");
            return 0;
        }
        const bool out = nuvtest::pollUntil([&] { return delivered() > before; }, std::chrono::seconds(60));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!out) {
            state.SkipWithError("no card came out");
            return 0;
        }
        state.PauseTiming();
        fixture().service().printer().update([](nuvemu::PrinterState& s) { s.job.feederCards = 100; });
        state.ResumeTiming();
    }
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
}

void BM_DirectDuplexCardOnTheServicesEmulator(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    auto connection = nuvara::Connection::build(fixture().service().emulator().uri() + "?type=nuvara",
                                                NUVARA_OPEN_MODE_DIRECT);
    if (connection == nullptr || !connection->open()) {
        state.SkipWithError("no direct connection to the emulator");
        return;
    }
    directSeconds = printCards(state, *connection);
    connection->close();
}
BENCHMARK(BM_DirectDuplexCardOnTheServicesEmulator)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_DuplexCardThroughTheService(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    auto connection = nuvara::Connection::build(ManagedPrinterService::kPrinter, NUVARA_OPEN_MODE_AUTOMATIC);
    nuvara_open_mode_e mode = NUVARA_OPEN_MODE_DIRECT;
    if (connection == nullptr || !connection->open() || connection->getOpenMode(&mode) != 0 ||
        mode != NUVARA_OPEN_MODE_SUPERVISED) {
        state.SkipWithError("the printer is not reached through the service");
        return;
    }
    const double seconds = printCards(state, *connection);
    connection->close();
    if (seconds > 0 && directSeconds > 0)
        state.counters["of_direct"] = seconds / directSeconds;
}
BENCHMARK(BM_DuplexCardThroughTheService)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

#endif
