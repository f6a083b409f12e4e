// Text-protocol command round trips per second against the printer emulator
// over loopback TCP: without session management (one exchange per command),
// inside one reservation (the status read before a write is skipped while
// the cached status is fresh), and through the connection, which reserves and
// releases the printer around every command.
//
// The emulator is part of the test infrastructure; a build without it (tests
// off) compiles this file to nothing.

#if __has_include(<nuvemu/Emulator.h>)

#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "nuvemu/Emulator.h"

#include "BenchCups.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using benchsupport::detachFromCups;

void BM_CommandWithoutSessions(benchmark::State& state)
{
    detachFromCups();
    nuvemu::Emulator emu;
    nuvara::NuvIpConnectionIo io(emu.uri());
    io.ioSetSessionManagementOn(false, false);
    char reply[64];
    for (auto _ : state) {
        if (io.ioSendCommand("Rfv", reply, sizeof reply, 5000) != 6) {
            state.SkipWithError("command failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_CommandWithoutSessions)->UseRealTime();

void BM_CommandInsideOneReservation(benchmark::State& state)
{
    detachFromCups();
    nuvemu::Emulator emu;
    nuvara::NuvIpConnectionIo io(emu.uri());
    if (io.ioReservePrinter(0, 5000, false) <= 0) {
        state.SkipWithError("reservation failed");
        return;
    }
    char reply[64];
    for (auto _ : state) {
        if (io.ioSendCommand("Rfv", reply, sizeof reply, 5000) != 6) {
            state.SkipWithError("command failed");
            break;
        }
    }
    io.ioReleasePrinter(false);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_CommandInsideOneReservation)->UseRealTime();

void BM_CommandReservedPerCommand(benchmark::State& state)
{
    detachFromCups();
    nuvemu::Emulator emu;
    nuvara::NuvConnection connection(std::make_unique<nuvara::NuvIpConnectionIo>(emu.uri()));
    char reply[64];
    for (auto _ : state) {
        if (connection.sendCommand("Rfv", reply, sizeof reply, 5000) != 6) {
            state.SkipWithError("command failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_CommandReservedPerCommand)->UseRealTime();

} // namespace

#endif
