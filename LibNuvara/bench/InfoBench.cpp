// Information and status round trips of the text-protocol connection against
// the printer emulator over loopback TCP: a whole printer information read
// (reservation, status, five identity commands, release) and the status read,
// once always fresh and once with the 200 ms reuse of a young status.
//
// The connection goes by its URI, which has no information cache folder, so
// nothing outside the emulator is touched. A build without the emulator
// (tests off) compiles this file to nothing.

#if __has_include(<nuvemu/Emulator.h>)

#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "nuvemu/Emulator.h"

#include "BenchCups.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using benchsupport::detachFromCups;

std::unique_ptr<nuvara::NuvConnection> connectTo(const nuvemu::Emulator& emu)
{
    auto connection = nuvara::NuvConnection::build(std::make_unique<nuvara::NuvIpConnectionIo>(emu.uri()));
    connection->open();
    return connection;
}

void BM_GetInfo(benchmark::State& state)
{
    detachFromCups();
    nuvemu::Emulator emu;
    auto connection = connectTo(emu);
    for (auto _ : state) {
        nuvara::PrinterInfo info;
        if (connection->getInfo(&info, NUVARA_CACHE_WRITE) != 0) {
            state.SkipWithError("getInfo failed");
            break;
        }
        benchmark::DoNotOptimize(info.firmwareVersion.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GetInfo)->UseRealTime();

void BM_GetStatusFresh(benchmark::State& state)
{
    detachFromCups();
    nuvemu::Emulator emu;
    auto connection = connectTo(emu);
    nuvara::NuvHwStatus status;
    for (auto _ : state) {
        if (connection->getStatus(&status, nuvara::Connection::STATUS_MODE_FRESH, 5000) != 0) {
            state.SkipWithError("getStatus failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GetStatusFresh)->UseRealTime();

// Mostly answered from the young status: at most one exchange per 200 ms.
void BM_GetStatusReused(benchmark::State& state)
{
    detachFromCups();
    nuvemu::Emulator emu;
    auto connection = connectTo(emu);
    nuvara::NuvHwStatus status;
    for (auto _ : state) {
        if (connection->getStatus(&status, nuvara::Connection::STATUS_MODE_CACHED, 5000) != 0) {
            state.SkipWithError("getStatus failed");
            break;
        }
    }
    state.counters["exchanges"] = static_cast<double>(emu.printer().exchanges().size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GetStatusReused)->UseRealTime();

} // namespace

#endif
