#include <nuvara/utils/ribbons/Ribbons.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using nuvara::Ribbon;
using nuvara::Ribbons;

// The settings rules and the print path look the GRibbonType code up on every
// rule run and every job; the catalogue lookups are linear walks, so the last
// entry and a miss are the slow cases.

void BM_FindByGpdCodeFirst(benchmark::State& state)
{
    const std::string code = "RC_YMCKO";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ribbons::findByGpdCode(code));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByGpdCodeFirst);

void BM_FindByGpdCodeLast(benchmark::State& state)
{
    const std::string code = "RT_CLEAR";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ribbons::findByGpdCode(code));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByGpdCodeLast);

void BM_FindByGpdCodeMiss(benchmark::State& state)
{
    const std::string code = "RC_NOSUCH";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ribbons::findByGpdCode(code));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByGpdCodeMiss);

// Copies a ribbon with six configurations.
void BM_FindByType(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ribbons::findByType(Ribbon::YMCKOK));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByType);

void BM_ItByTypeLast(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ribbons::itByType(Ribbon::CLEAR));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItByTypeLast);

void BM_GetByGpdCode(benchmark::State& state)
{
    const std::string code = "RM_KBLACK_R";
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Ribbons::getByGpdCode(code));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetByGpdCode);

// Every ribbon information request of a Kivra-family printer goes through it.
void BM_KivraNameToType(benchmark::State& state)
{
    const std::string name = "k Signature";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ribbons::kivraNameToType(name));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KivraNameToType);

void BM_KivraRibbonCmdName(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Ribbons::kivraRibbonCmdName(Ribbon::KSIGNATURE));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KivraRibbonCmdName);

} // namespace
