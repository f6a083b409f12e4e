// Building the manager's ribbon table at start-up (goal: under 5 ms): the
// brand's selection from the ribbon catalogue for every model and the
// RibbonReal and RibbonConfig objects made from it. Freeing the table is not
// timed.

#include "DeviceConfig.h"

#include <nuvara/utils/ribbons/Ribbons.h>

#include <benchmark/benchmark.h>

namespace {

void BM_BuildRibbonTable(benchmark::State& state)
{
    nuvara::Ribbons::allRibbons(); // the catalogue is built once per program, before the table
    for (auto _ : state) {
        DeviceConfig::RibbonTable table = getRibbonConfigs();
        benchmark::DoNotOptimize(table);
        state.PauseTiming();
        DeviceConfig::freeRibbonConfigs(table);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildRibbonTable)->Unit(benchmark::kMicrosecond);

} // namespace
