// The manager's requests on the printer's threads, against an emulated
// printer behind the queue "P" of a private cupsd, directly and through the
// real service: a settings page's 148 GetDefault and 148 Get requests (goals:
// 1 s directly, 2 s through the service) and one infos request run under a
// reservation of the printer.
#include "DeviceThread.h"
#include "InfosClasses.h"
#include "InfosRequest.h"
#include "RequestClasses.h"

#include "BenchService.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure.
constexpr int kHangGuardMs = 60000;

template <typename Thread>
std::unique_ptr<Thread> makeThread(bool throughService)
{
    DeviceOfflineInfos record;
    record._deviceID = QString::fromLatin1(ManagedPrinterService::kPrinter);
    record._name = QStringLiteral("P");
    record._modelName = QStringLiteral("Corvel 2");
    record._model = NUVARA_MODEL_CORVEL_2;
    record._isSupervised = throughService;
    auto thread = std::make_unique<Thread>(record, throughService);
    thread->startNuvThread();
    return thread;
}

void stop(DeviceThread& thread)
{
    thread.prepareStop();
    thread.wait();
}

// Queues the requests and waits until each one has come back.
bool runAll(DeviceThread& thread, const std::vector<NuvRequest*>& requests)
{
    int answers = 0;
    QObject receiver;
    for (NuvRequest* request : requests) {
        QObject::connect(request, &NuvRequest::requestDone, &receiver, [&answers] { ++answers; });
        QObject::connect(request, &NuvRequest::requestFail, &receiver, [&answers] { ++answers; });
        thread.addInfosRequest(request);
    }
    return QTest::qWaitFor([&] { return answers == static_cast<int>(requests.size()); }, kHangGuardMs);
}

void BM_SettingsPage(benchmark::State& state)
{
    std::string failure;
    if (managerbench::service(&failure) == nullptr) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const bool throughService = state.range(0) != 0;
    auto thread = makeThread<SettingsThread>(throughService);
    for (auto _ : state) {
        std::vector<std::unique_ptr<NuvRequest>> owned;
        std::vector<NuvRequest*> requests;
        for (const NuvRequest::RequestType type : {NuvRequest::GetDefault, NuvRequest::Get}) {
            for (const GenericInfos::InfosType setting : SettingRequest::_printerSettings) {
                owned.emplace_back(NuvRequest::createNuvRequest(setting, type));
                requests.push_back(owned.back().get());
            }
        }
        if (!runAll(*thread, requests)) {
            state.SkipWithError("a request got no answer");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * SettingRequest::_printerSettingCount);
    stop(*thread);
}
BENCHMARK(BM_SettingsPage)->ArgName("service")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReservedInfosRequest(benchmark::State& state)
{
    std::string failure;
    if (managerbench::service(&failure) == nullptr) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const bool throughService = state.range(0) != 0;
    auto thread = makeThread<InfosThread>(throughService);
    for (auto _ : state) {
        SendFakeCommandRequest request;
        if (!runAll(*thread, {&request})) {
            state.SkipWithError("the request got no answer");
            break;
        }
    }
    stop(*thread);
}
BENCHMARK(BM_ReservedInfosRequest)
    ->ArgName("service")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
