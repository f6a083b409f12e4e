#include <nuvara/com/Device.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using nuvara::Device;

// The finder matches every CUPS queue's make-and-model text and every USB
// product string against the model table on each poll of the device list.

void BM_FindModelByTypeNameAndOemCode(benchmark::State& state)
{
    const std::string name = "Corvel 2";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Device::findModel(name, 15));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindModelByTypeNameAndOemCode);

void BM_FindModelByMakeAndModel(benchmark::State& state)
{
    const std::string name = "Nuvara Card Printer Nuvara NuvBoot";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Device::findModel(name, -1));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindModelByMakeAndModel);

// A miss walks the whole table and reaches the (filtered) trace statement.
void BM_FindModelMiss(benchmark::State& state)
{
    const std::string name = "Generic Text-Only Printer";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Device::findModel(name, -1));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindModelMiss);

void BM_FindModelByUsbProduct(benchmark::State& state)
{
    const std::string product = "Nuvara Talmo 2 Expert";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Device::findModel(product, Device::kUsbVendorId, 0x0A21));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindModelByUsbProduct);

} // namespace
