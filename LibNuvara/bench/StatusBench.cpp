#include <nuvara/com/NuvDeviceState.h>
#include <nuvara/com/NuvHwStatus.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Every reply of a text-protocol printer carries a status block, and the
// service refreshes each supervised printer's device state from it, so both
// run once per printer command.

std::string block(const std::array<std::uint32_t, 8>& words, std::uint16_t session)
{
    std::string out(1, '\x10');
    auto put = [&out](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    for (int i = 0; i < 4; ++i) {
        put(words[i]);
    }
    out += '\x02';
    out += static_cast<char>(session >> 8);
    out += static_cast<char>(session & 0xFF);
    for (int i = 4; i < 8; ++i) {
        out += '\x04';
        put(words[i]);
    }
    return out;
}

// A ready printer (every evaluator runs and none matches), a printer printing
// (the last evaluator matches), one with a laminator error (the second
// matches) and one with a cover open warning (the fifth, late in its list).
std::vector<std::string> sampleBlocks()
{
    nuvara::NuvHwStatus printing;
    printing.set(NUVARA_INF_PRINTING_RUNNING, true);
    nuvara::NuvHwStatus laminator;
    laminator.set(NUVARA_ERR_LAMINATE, true);
    nuvara::NuvHwStatus cover;
    cover.set(NUVARA_WAR_COVER_OPEN, true);
    std::vector<std::string> blocks;
    for (const nuvara::NuvHwStatus* s : {&printing, &laminator, &cover}) {
        blocks.push_back(
            block({s->cfg(), s->inf(), s->war(), s->err(), s->ex1(), s->ex2(), s->ex3(), s->ex4()}, 1));
    }
    blocks.insert(blocks.begin(), block({0x0A000000u, 0, 0, 0, 0x80000000u, 0, 0, 0}, 0));
    return blocks;
}

void BM_StatusBlockDecode(benchmark::State& state)
{
    const std::vector<std::string> blocks = sampleBlocks();
    nuvara::NuvHwStatus status;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& data = blocks[i++ % blocks.size()];
        benchmark::DoNotOptimize(status.setData(data.data(), data.size()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StatusBlockDecode);

void BM_DeviceStateEvaluate(benchmark::State& state)
{
    const std::vector<std::string> blocks = sampleBlocks();
    std::vector<nuvara::NuvHwStatus> statuses(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        statuses[i].setData(blocks[i].data(), blocks[i].size());
    }
    nuvara::NuvDeviceState deviceState;
    std::size_t i = 0;
    for (auto _ : state) {
        deviceState.setHwStatus(statuses[i++ % statuses.size()]);
        benchmark::DoNotOptimize(deviceState.minorState());
    }
}
BENCHMARK(BM_DeviceStateEvaluate);

// Worst case of the evaluation: no rule matches, all eleven evaluators run.
void BM_DeviceStateEvaluateReady(benchmark::State& state)
{
    const nuvara::NuvHwStatus ready;
    nuvara::NuvDeviceState deviceState;
    for (auto _ : state) {
        deviceState.setHwStatus(ready);
        benchmark::DoNotOptimize(deviceState.minorState());
    }
}
BENCHMARK(BM_DeviceStateEvaluateReady);

// What a status read costs the caller: decode the block, then evaluate.
void BM_StatusDecodeAndEvaluate(benchmark::State& state)
{
    const std::vector<std::string> blocks = sampleBlocks();
    nuvara::NuvHwStatus status;
    nuvara::NuvDeviceState deviceState;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& data = blocks[i++ % blocks.size()];
        status.setData(data.data(), data.size());
        deviceState.setIoStatus(0);
        deviceState.setHwStatus(status);
        benchmark::DoNotOptimize(deviceState.minorState());
    }
}
BENCHMARK(BM_StatusDecodeAndEvaluate);

void BM_StatusTextDecode(benchmark::State& state)
{
    const std::string text = "0A000000000000000000000000000000800000000000000000000000000000FF:1";
    nuvara::NuvHwStatus status;
    for (auto _ : state) {
        benchmark::DoNotOptimize(status.setString(text.c_str()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StatusTextDecode);

} // namespace
