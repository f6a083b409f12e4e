// The status view applying one status snapshot to its 211 entries (goal:
// under 2 ms): the flag test, the weight and the selection of every entry.
// The view is bound to a Corvel 2 device handler that is never started (no
// printer is asked); offscreen.
#include "StatusWidget.h"

#include "DesignerApplication.h"
#include "DeviceHandlerCorvel2.h"
#include "InfosClasses.h"

#include <benchmark/benchmark.h>

#include <QListWidget>

namespace {

void BM_StatusSnapshot211(benchmark::State& state)
{
    if (!nuvmanagerbench::makeApplication()) {
        state.SkipWithError("no QApplication");
        return;
    }
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("B");
    record._model = NUVARA_MODEL_CORVEL_2;
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    DeviceHandlerCorvel2 handler(record, false, shared, DeviceComStrategy::NuvManager);
    StatusWidget view(handler, nullptr);
    // Two snapshots in turn, so that every iteration changes marks.
    StatusInfos snapshots[2];
    snapshots[0]._status = {0xAAAAAAAAu, 0x55555555u, 0x00020200u, 0x02000000u, 0x80000000u, 0, 0, 0, 0};
    snapshots[1]._status = {0x55555555u, 0xAAAAAAAAu, 0, 0x00000001u, 0, 0x80000000u, 0x40000000u, 0, 0};
    int turn = 0;
    for (auto _ : state) {
        view.GetStatusInfos(snapshots[turn]);
        turn = 1 - turn;
        benchmark::ClobberMemory();
    }
    int entries = 0;
    for (const QListWidget* list : view.findChildren<QListWidget*>()) {
        entries += list->count();
    }
    state.counters["entries"] = entries;
}

} // namespace

BENCHMARK(BM_StatusSnapshot211)->Unit(benchmark::kMicrosecond);
