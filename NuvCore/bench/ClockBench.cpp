// The suite's clock on the hot path: nuvcore::Clock::now() with no clock
// installed against the steady clock it reads.

#include <nuvcore/Clock.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_SteadyClockNow(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::chrono::steady_clock::now());
    }
}
BENCHMARK(BM_SteadyClockNow);

void BM_SuiteClockNow(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(nuvcore::Clock::now());
    }
}
BENCHMARK(BM_SuiteClockNow);

} // namespace
