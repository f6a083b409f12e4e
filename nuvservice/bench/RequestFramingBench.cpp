#include <nuvservice/slice/server/request/JsonRequestSupervisor.h>

#include <nuvcore/transversal/TransversalObjectProvider.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A request carrying `size` bytes of data, received in chunks of the
// connection's receive buffer (4 KiB), with the completion asked after each
// chunk as the connections do. The time per byte stays flat as the request
// grows when every byte is scanned once.
void BM_CompletionOverChunks(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const std::string request = R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":")" +
                                std::string(size, 'x') + R"("},"id":"1"})";
    constexpr std::size_t kChunk = 4096;
    nuvcore::transversal::TransversalObjectProvider provider(nullptr);
    for (auto _ : state) {
        sliceServer::JsonRequestSupervisor supervisor(&provider, nullptr, {});
        int length = 0;
        bool complete = false;
        for (std::size_t at = 0; at < request.size(); at += kChunk) {
            supervisor.PushData(request.data() + at, std::min(kChunk, request.size() - at));
            complete = supervisor.IsRpcRequestComplete(&length);
        }
        benchmark::DoNotOptimize(complete);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * request.size()));
}
BENCHMARK(BM_CompletionOverChunks)->Arg(64 * 1024)->Arg(1024 * 1024)->Arg(8 * 1024 * 1024);

} // namespace
