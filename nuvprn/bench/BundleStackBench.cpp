// Bundle stack throughput: loading a job's bundle stream (one 600-dpi colour
// face and its resources) and pushing a job's bundles one by one.

#include "bundle/BundleStack.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

void appendRecord(std::vector<unsigned char>& stream, std::uint32_t type, std::uint32_t payload)
{
    const std::uint32_t total = payload + 8;
    for (std::uint32_t word : {total, type}) {
        for (int shift = 0; shift < 32; shift += 8) {
            stream.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    stream.insert(stream.end(), payload, 0x5A);
}

constexpr std::uint32_t kFaceBytes = 3u * 2032 * 1296 + 12;

void BM_LoadJobStream(benchmark::State& state)
{
    std::vector<unsigned char> stream;
    appendRecord(stream, 2, 4096);
    appendRecord(stream, 3, 1796);
    appendRecord(stream, 9, kFaceBytes / 3);
    appendRecord(stream, 7, kFaceBytes);
    for (auto _ : state) {
        BundleStack stack;
        benchmark::DoNotOptimize(stack.loadBuffer(stream.data(), stream.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_LoadJobStream);

void BM_PushSmallBundles(benchmark::State& state)
{
    std::vector<unsigned char> payload(64, 0x11);
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BundleStack stack;
        for (int i = 0; i < count; ++i) {
            // A face every 8 bundles, as a job of many cards arrives.
            bundle_s bundle{payload.data(), payload.size() + 8,
                            i % 8 == 7 ? 7u : static_cast<std::uint32_t>(i % 7)};
            benchmark::DoNotOptimize(stack.pushBundle(&bundle));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PushSmallBundles)->Arg(64)->Arg(1024);

} // namespace
