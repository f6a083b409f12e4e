// A Corvel 2's handler from its creation until every cache it asks has its
// answer: the asking infos and the printer and device settings, each asked
// once as the communication strategy does after the first detection, against
// an emulated printer behind the queue "P" of a private cupsd, directly and
// through the real service. "valid" counts the caches that became valid,
// "failed" those whose request failed (settings the queue's configuration
// lacks, which fail at once). Nearly all of a fill is one wait: the emulated
// printer has no Wi-Fi network name, its empty reply to "Rwifi;WSI0" is no
// reply for the device library, and the read fails after its 30000 ms
// time-out, holding up the infos thread's requests behind it; the rest of
// the fill takes under a second.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosHandler.h"

#include "BenchService.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSet>
#include <QTest>

#include <memory>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;

constexpr int kHangGuardMs = 120000;

void BM_Corvel2UntilAllCachesAnswered(benchmark::State& state)
{
    const bool throughService = state.range(0) != 0;
    std::string failure;
    if (managerbench::service(&failure) == nullptr) {
        state.SkipWithError(failure.c_str());
        return;
    }
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    int valid = 0;
    int failed = 0;
    for (auto _ : state) {
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(ManagedPrinterService::kPrinter);
        record._name = record._deviceID;
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = NUVARA_MODEL_CORVEL_2;
        record._isSupervised = throughService;
        std::unique_ptr<DeviceHandler> handler(DeviceHandlerFactory::newDeviceHandler(
            record, throughService, shared, DeviceComStrategy::NuvManager));
        handler->init(record, shared, DeviceComStrategy::NuvManager);
        const InfosHandlerContainer& container = handler->getInfosHandlerContainer();
        QSet<GenericInfos::InfosType> waiting;
        QObject context;
        for (const GenericInfos::InfosType type : handler->getSupportedRealSetting() +
                                                      handler->getSupportedFakeSetting() +
                                                      handler->getSupportedAskInfos()) {
            InfosHandler* cache = container.getInfosHandler(type);
            if (cache == nullptr || waiting.contains(type)) {
                continue;
            }
            waiting.insert(type);
            QObject::connect(cache, &InfosHandler::newInfos, &context,
                             [&waiting, type](const GenericInfos&) { waiting.remove(type); });
            QObject::connect(cache, &InfosHandler::failToGetInfos, &context,
                             [&waiting, type] { waiting.remove(type); });
        }
        const QList<GenericInfos::InfosType> asked = waiting.values();
        for (const GenericInfos::InfosType type : asked) {
            container.getInfosHandler(type)->UpdateInfos();
        }
        if (!QTest::qWaitFor([&] { return waiting.isEmpty(); }, kHangGuardMs)) {
            state.SkipWithError("a cache was never answered");
            break;
        }
        state.PauseTiming();
        valid = 0;
        for (const GenericInfos::InfosType type : asked) {
            valid += container.getInfosHandler(type)->isValidData() ? 1 : 0;
        }
        failed = static_cast<int>(asked.size()) - valid;
        handler.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["valid"] = valid;
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Corvel2UntilAllCachesAnswered)
    ->ArgName("service")
    ->Arg(0)
    ->Arg(1)
    // One fill a run: most of a fill is waiting for the printer.
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
