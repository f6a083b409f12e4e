/*
 * Times Base64 encoding and decoding of a 2 MiB block that is built before the timed loops, so
 * only the conversion is measured; both rates are given in binary bytes.
 */
#include <nuvcore/Base64Utils.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Print data goes to the service as Base64 inside JSON-RPC requests; a colour
// card's panel bitmaps are a few megabytes.
constexpr std::size_t kBlockSize = 2 * 1024 * 1024;

std::vector<unsigned char> makeBlock()
{
    std::vector<unsigned char> block(kBlockSize);
    // The fixed seed gives the same bytes in every run, and unsigned overflow simply wraps. The
    // first state is 3554416254, whose bits 16 to 23 give the byte 220.
    unsigned state = 12345;
    for (auto& byte : block) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(state >> 16);
    }
    return block;
}

void BM_Base64Encode2MB(benchmark::State& state)
{
    const auto block = makeBlock();
    for (auto _ : state) {
        std::string text = nuvcore::Base64Utils::encode(block.data(), block.size(), false);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBlockSize));
}
BENCHMARK(BM_Base64Encode2MB);

void BM_Base64Decode2MB(benchmark::State& state)
{
    const auto block = makeBlock();
    const std::string text = nuvcore::Base64Utils::encode(block.data(), block.size(), false);
    for (auto _ : state) {
        auto bytes = nuvcore::Base64Utils::decode(text);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Counts the 2097152 bytes produced, not the 2796204 characters read.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBlockSize));
}
BENCHMARK(BM_Base64Decode2MB);

} // namespace
