// Utils::hasPrintingInProgress against the bare "lpstat -o -p <queue>" it
// runs, both on an idle queue of a private cupsd (goal: within 2 ms of the
// bare run). The counter "over_bare_ms" of the utility's benchmark is the
// difference per call.
//
// The fixture belongs to the test infrastructure; a build without it
// compiles this file to nothing.

#if __has_include(<nuvtest/PrivateCupsd.h>) && __has_include(<nuvemu/Emulator.h>)

#include <nuvcommon/Utils.h>

#include <nuvemu/Emulator.h>
#include <nuvtest/ChildProcess.h>
#include <nuvtest/PrivateCupsd.h>

#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <string>

namespace {

constexpr const char* kQueue = "BenchQ";

class Fixture
{
public:
    Fixture()
    {
        failure_ = nuvtest::PrivateCupsd::unavailableReason();
        if (!failure_.empty()) {
            return;
        }
        try {
            cupsd_.start();
            cupsd_.addQueue(kQueue, printer_.uri(), "");
        } catch (const std::exception& e) {
            failure_ = e.what();
        }
        lpstat_ = QStandardPaths::findExecutable("lpstat").toStdString();
        if (lpstat_.empty()) {
            failure_ = "no lpstat";
        }
    }
    const std::string& failure() const { return failure_; }
    const std::string& lpstat() const { return lpstat_; }

private:
    nuvemu::Emulator printer_;
    nuvtest::PrivateCupsd cupsd_;
    std::string failure_;
    std::string lpstat_;
};

Fixture& fixture()
{
    static Fixture running;
    return running;
}

// Mean milliseconds per call of the last bare run.
double bareMs = 0;

double msSince(std::chrono::steady_clock::time_point start, benchmark::IterationCount calls)
{
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return calls > 0 ? spent.count() / static_cast<double>(calls) : 0;
}

void BM_BareLpstat(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const nuvtest::ProgramResult result = nuvtest::runProgram(fixture().lpstat(), {"-o", "-p", kQueue});
        benchmark::DoNotOptimize(result.out);
    }
    bareMs = msSince(start, state.iterations());
}
BENCHMARK(BM_BareLpstat)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HasPrintingInProgress(benchmark::State& state)
{
    if (!fixture().failure().empty()) {
        state.SkipWithError(fixture().failure().c_str());
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utils::hasPrintingInProgress(kQueue));
    }
    state.counters["over_bare_ms"] = msSince(start, state.iterations()) - bareMs;
}
BENCHMARK(BM_HasPrintingInProgress)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

#endif
