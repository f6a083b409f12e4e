// Pull and Push of every printer setting of a model through the printer
// store, against the printer emulator over loopback TCP: one reserved command
// per setting, with the error-management switch around it.
//
// The emulator is part of the test infrastructure; a build without it (tests
// off) compiles this file to nothing.

#if __has_include(<nuvemu/Emulator.h>)

#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>
#include <nuvara/settings/SettingsManager.h>

#include "nuvemu/Emulator.h"

#include "BenchCups.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using benchsupport::detachFromCups;

// A manager of the emulator's model (Corvel 2) reading and writing the
// printer only.
struct PrinterManager
{
    PrinterManager() : connection(std::make_unique<nuvara::NuvIpConnectionIo>(emu.uri()))
    {
        opened = connection.open() && manager.Initialize(connection);
        manager.SelectReaders(NUVSETTINGS_CONNECTOR_PRINTER);
        manager.SelectWriters(NUVSETTINGS_CONNECTOR_PRINTER);
        for (std::size_t i = 0; i < manager.GetCollectionSize(); ++i) {
            settings += manager.IsReadable(manager.GetKey(i)) ? 1 : 0;
        }
    }

    nuvemu::Emulator emu;
    nuvara::NuvConnection connection;
    nuvara::SettingsManager manager;
    bool opened = false;
    std::int64_t settings = 0;
};

void BM_PullAllPrinterSettings(benchmark::State& state)
{
    detachFromCups();
    PrinterManager printer;
    if (!printer.opened) {
        state.SkipWithError("no manager on the emulator");
        return;
    }
    for (auto _ : state) {
        if (!printer.manager.Pull()) {
            state.SkipWithError("pull failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * printer.settings);
}
BENCHMARK(BM_PullAllPrinterSettings)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PushAllPrinterSettings(benchmark::State& state)
{
    detachFromCups();
    PrinterManager printer;
    if (!printer.opened || !printer.manager.Pull()) {
        state.SkipWithError("no manager on the emulator");
        return;
    }
    for (auto _ : state) {
        if (!printer.manager.Push()) {
            state.SkipWithError("push failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * printer.settings);
}
BENCHMARK(BM_PushAllPrinterSettings)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

#endif
