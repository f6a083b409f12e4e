// The costs of the device data model on the application thread: a printer's
// cache of empty objects made and dropped (goal: under 1 ms), and one status
// copy (goal: under 1 µs).
#include "InfosClasses.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_MakeAndDropAPrintersCache(benchmark::State& state)
{
    std::vector<std::unique_ptr<GenericInfos>> cache;
    cache.reserve(GenericInfos::_allConstructor.size());
    for (auto _ : state) {
        for (auto it = GenericInfos::_allConstructor.constBegin();
             it != GenericInfos::_allConstructor.constEnd(); ++it) {
            cache.emplace_back(GenericInfos::createGenericInfos(it.key()));
        }
        benchmark::DoNotOptimize(cache.data());
        cache.clear();
    }
    state.SetItemsProcessed(state.iterations() * GenericInfos::_allConstructor.size());
}
BENCHMARK(BM_MakeAndDropAPrintersCache)->Unit(benchmark::kMicrosecond);

void BM_StatusRecopy(benchmark::State& state)
{
    StatusInfos cached;
    StatusInfos first;
    first._majorState = 1;
    first._minorState = 6;
    first._statusValid = true;
    first._status = {0x08520400u, 0x4u, 0, 0, 0x80000000u, 0x80000000u, 0x80000000u, 0, 0};
    StatusInfos second;
    second._majorState = 2;
    second._minorState = 3;
    second._statusValid = true;
    second._status = {0x08520400u, 0x4u, 0x00000008u, 0, 0x80080000u, 0x80000000u, 0x80000000u, 0, 0};
    bool flip = false;
    for (auto _ : state) {
        // Alternating results: every copy changes words and options.
        benchmark::DoNotOptimize(cached.recopy(flip ? first : second));
        flip = !flip;
    }
}
BENCHMARK(BM_StatusRecopy);

} // namespace
