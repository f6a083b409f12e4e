// "PRINT.SetBitmap" of a 24-bit card bitmap of 1 to 4 MB sent as "base64:"
// text, through the request supervisor and the print service inside the
// process, to the Resource slice's in-memory stand-in: Base64 decoding, BMP
// reading, the bundle and its storage. The time should grow linearly with
// the size (the fitted complexity is reported as "BigO").
//
// The fixture belongs to the test infrastructure; a build without it
// compiles this file to nothing.

#if __has_include("nuvemu/Emulator.h") && __has_include("TestSliceEntryPoint.h")

#include "PrintServiceBus.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_PrintSetBitmapBySize(benchmark::State& state)
{
    printtest::PrintServiceBus bus;
    if (bus.begin().code != 0) {
        state.SkipWithError("no print session");
        return;
    }
    // 1016 pixels of 3 bytes a row: 3048 bytes, already a multiple of 4.
    const std::uint32_t rows = static_cast<std::uint32_t>(state.range(0) * 1024 * 1024 / 3048);
    const std::vector<unsigned char> file = printtest::bmp24(1016, rows);
    const std::string request = cmdtest::request(
        "PRINT.SetBitmap", R"({"session":"JOB000001","face":"front","panel":"color","data":")" +
                               printtest::base64Data(file) + "\"}");
    for (auto _ : state) {
        const std::string reply = bus.raw(request, printtest::kAlice);
        if (reply.find(R"("result":"OK")") == std::string::npos) {
            state.SkipWithError(reply.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrintSetBitmapBySize)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

#endif
