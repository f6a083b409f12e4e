// The binding of a page to one printer: setConnections of a requested-settings
// map of 50 types (goal: under 1 ms), each connected for ask, get and set to
// the printer's infos handlers; the object is made and destroyed in each
// iteration too, so the figure is an upper bound.
#include "ConnectedQObject.h"
#include "InfosClasses.h"
#include "ThreadedDeviceLink.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

void BM_SetConnections50(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "nuvmanager_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
    // 49 printer settings of the binding list and the status.
    QList<GenericInfos::InfosType> model;
    QMap<GenericInfos::InfosType, int> requested;
    for (auto it = ConnectedQObject::_getSettingFunc.cbegin(); model.size() < 49; ++it) {
        if (it.key() < 10000) {
            model.append(it.key());
            requested.insert(it.key(), 3);
        }
    }
    model.append(GenericInfos::IT_StatusInfos);
    requested.insert(GenericInfos::IT_StatusInfos, 1);

    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("B");
    devicetest::ThreadedDeviceLink link(record, model);
    link.container.createInfosHandlerFromListKey(&link);
    for (auto _ : state) {
        ConnectedQObject page(link);
        page.setConnections(requested);
        benchmark::ClobberMemory();
    }
    state.counters["types"] = static_cast<double>(requested.size());
}
BENCHMARK(BM_SetConnections50)->Unit(benchmark::kMicrosecond);

} // namespace
