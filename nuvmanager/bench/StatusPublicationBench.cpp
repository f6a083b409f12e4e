// Main-thread time of one status publication (goal: under 1 ms per
// printer): the status handler of each of 1, 4 or 16 Corvel 2 handlers
// takes a new status, publishes it, and the device handler runs its edge
// detectors (the print queue query started without waiting; its answer is
// taken when the loop gets to it). Each publication alternates the cover
// flag, so every one emits. Without a CUPS server, lpstat fails at once.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosHandler.h"

#include <nuvtest/ManualClock.h>
#include <nuvtest/NoCupsServer.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

void BM_StatusPublication(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "nuvmanager_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
    const nuvtest::NoCupsServer noCups;
    // The status is published by the loop only: the periodic re-ask waits
    // for a clock that does not move.
    nuvtest::ManualClock clock;
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    std::vector<std::unique_ptr<DeviceHandler>> handlers;
    std::vector<InfosHandler*> statusHandlers;
    for (int index = 0; index < state.range(0); ++index) {
        DeviceOfflineInfos record;
        record._deviceID = QStringLiteral("P%1").arg(index);
        record._name = record._deviceID;
        record._model = NUVARA_MODEL_CORVEL_2;
        handlers.emplace_back(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared, DeviceComStrategy::NuvManager));
        handlers.back()->init(record, shared, DeviceComStrategy::NuvManager);
        statusHandlers.push_back(
            handlers.back()->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos));
    }
    StatusInfos open;
    open._majorState = 1;
    open._minorState = 6;
    open._statusValid = true;
    open._status.war = 0x1u; // a warning bit: the status differs
    StatusInfos closed;
    closed._majorState = 1;
    closed._minorState = 6;
    closed._statusValid = true;
    long long publications = 0;
    for (const auto& handler : handlers) {
        QObject::connect(handler.get(), &DeviceHandler::isPrinterReady, [&publications] { ++publications; });
    }
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        for (InfosHandler* status : statusHandlers) {
            status->setInfos(flip ? open : closed);
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (publications != static_cast<long long>(state.iterations()) * state.range(0)) {
        state.SkipWithError(("a status was not published: " + std::to_string(publications)).c_str());
    }
    handlers.clear();
}
BENCHMARK(BM_StatusPublication)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
