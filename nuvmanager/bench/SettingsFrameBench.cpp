// A Corvel 2's settings frame, every page and block it builds, from the
// frame's construction until the last value its blocks asked for has
// arrived, against the emulated printer behind the queue "P" of a private
// cupsd (the handler talks to it directly). The
// blocks bind to the handler's caches; the measured time ends with the last
// answer (or refusal) of a cache of a type a block bound (a cache already
// valid when its block asks hands its value at once). "bound" counts those
// caches, "answered" those that answered or were valid, "asked_after" those
// that no block had asked while the frame was built and that one of their
// blocks then asks, "commands" the commands the printer received meanwhile. A bound cache that nothing asks
// never answers: the wait ends once nothing has come for two seconds, and that quiet time is not measured.
#include "ConnectedQWidget.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosHandler.h"
#include "SettingsCentralWidget.h"

#include "BenchService.h"
#include "DesignerApplication.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;

constexpr int kQuietMs = 2000;
constexpr qint64 kHangGuardMs = 180000;

void BM_Corvel2SettingsFrameUntilEveryBlockHoldsItsValue(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    std::string failure;
    ManagedPrinterService* service = managerbench::service(&failure);
    if (service == nullptr) {
        state.SkipWithError(failure.c_str());
        return;
    }
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    int bound = 0;
    int answered = 0;
    std::size_t commands = 0;
    int askedAfter = 0;
    for (auto _ : state) {
        askedAfter = 0;
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(ManagedPrinterService::kPrinter);
        record._name = record._deviceID;
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = NUVARA_MODEL_CORVEL_2;
        record._uri = QString::fromStdString(service->emulator().uri());
        std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared, DeviceComStrategy::NuvManager));
        handler->init(record, shared, DeviceComStrategy::NuvManager);
        const InfosHandlerContainer& container = handler->getInfosHandlerContainer();
        // The printer found and its first status published, as before the
        // operator opens its settings.
        {
            int published = 0;
            QObject ready;
            QObject::connect(handler.get(), &DeviceHandler::isPrinterReady, &ready,
                             [&published] { ++published; });
            container.getInfosHandler(GenericInfos::IT_StatusInfos)->UpdateInfos();
            if (!QTest::qWaitFor([&published] { return published > 0; }, static_cast<int>(kHangGuardMs))) {
                state.SkipWithError("the printer's status never came");
                break;
            }
        }
        QSet<InfosHandler*> caches;
        QSet<InfosHandler*> answers;
        QObject context;
        QElapsedTimer clock;
        qint64 lastAnswer = 0;
        for (const GenericInfos::InfosType type : handler->getSupportedRealSetting() +
                                                      handler->getSupportedFakeSetting() +
                                                      handler->getSupportedAskInfos()) {
            InfosHandler* cache = container.getInfosHandler(type);
            if (cache == nullptr || caches.contains(cache)) {
                continue;
            }
            const auto note = [&answers, &lastAnswer, &clock, cache] {
                answers.insert(cache);
                lastAnswer = clock.elapsed();
            };
            QObject::connect(cache, &InfosHandler::newInfos, &context, note);
            QObject::connect(cache, &InfosHandler::failToGetInfos, &context, note);
            caches.insert(cache);
        }
        service->printer().clearRecord();
        // A network name set: an empty answer to "Rwifi;WSI0" is no answer
        // for the device library, which would wait its 30 s for it.
        service->printer().update(
            [](nuvemu::PrinterState& printer) { printer.settings.wifiSsid = "office"; });
        clock.start();
        auto frame = std::make_unique<SettingsCentralWidget>(*handler, record._modelName);
        const qint64 built = clock.elapsed();
        // The caches of the types the frame's blocks bound. A cache that no
        // block asked while it was built (one a block only hears) is asked
        // once by one of its blocks, as a refresh of its page would: then
        // every block holds the printer's value.
        QSet<InfosHandler*> boundCaches;
        for (ConnectedQWidget* block : frame->findChildren<ConnectedQWidget*>()) {
            for (const GenericInfos::InfosType type : block->connectedTypes()) {
                InfosHandler* cache = container.getInfosHandler(type);
                if (cache == nullptr || !caches.contains(cache) || boundCaches.contains(cache)) {
                    continue;
                }
                boundCaches.insert(cache);
                const ConnectedQWidget::AskSignal ask =
                    ConnectedQWidget::_askSettingFunc.value(type, nullptr);
                if (ask != nullptr && !answers.contains(cache) && !cache->isValidData()) {
                    (block->*ask)();
                    ++askedAfter;
                }
            }
        }
        // Until every bound cache answered, or nothing came for a while.
        qint64 lastChange = 0;
        std::size_t seen = 0;
        int seenAnswers = 0;
        while (clock.elapsed() < kHangGuardMs) {
            bool all = true;
            for (InfosHandler* cache : boundCaches) {
                all = all && (answers.contains(cache) || cache->isValidData());
            }
            if (all) {
                break;
            }
            const std::size_t now = service->printer().commands().size();
            if (now != seen || answers.size() != seenAnswers) {
                seen = now;
                seenAnswers = static_cast<int>(answers.size());
                lastChange = clock.elapsed();
            } else if (clock.elapsed() - lastChange > kQuietMs) {
                break;
            }
            QTest::qWait(10);
        }
        state.SetIterationTime(static_cast<double>(std::max(lastAnswer, built)) / 1000.0);
        bound = static_cast<int>(boundCaches.size());
        answered = 0;
        for (InfosHandler* cache : boundCaches) {
            answered += answers.contains(cache) || cache->isValidData() ? 1 : 0;
        }
        commands = service->printer().commands().size();
        frame.reset();
        handler.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["bound"] = bound;
    state.counters["answered"] = answered;
    state.counters["asked_after"] = askedAfter;
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_Corvel2SettingsFrameUntilEveryBlockHoldsItsValue)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
