// The application thread's cost of one status publication of a printer, with
// 1, 4 and 16 printers (goal: under 1 ms each): the status handler merges
// the answer and broadcasts it, the edge detector compares it with the last
// one and the printer's communication strategy gets what changed. The
// printers are on; the publications change the printer's state but make no
// event, as nearly all do.
#include "DeviceComStrategy.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "NuvRequest.h"
#include "StatusEdgeDetector.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

// A printer without request threads: what the strategy and the status
// handler need of its device handler.
class Printer : public DeviceComStrategyHost
{
public:
    explicit Printer(int index) : _name(QStringLiteral("P%1").arg(index))
    {
        status = new AskInfosHandler(this, GenericInfos::IT_StatusInfos, 0);
        container.addInfosHandler(GenericInfos::IT_StatusInfos, status);
        strategy = std::make_unique<DeviceComStrategyNuvManager>(this);
        QObject::connect(status, &InfosHandler::newInfos, [this](const GenericInfos& infos) {
            for (const StatusEdgeDetector::Event& e :
                 detector.onStatus(static_cast<const StatusInfos&>(infos))) {
                dispatch(e);
            }
        });
    }

    QObject* eventSource() override { return nullptr; }
    int getHardwareFamily() const override { return 0; }
    bool isRetransfer() const override { return false; }
    void addRequestToThread(NuvRequest* request) override { delete request; }
    QString getDeviceName() const override { return _name; }
    const InfosHandlerContainer& getInfosHandlerContainer() const override { return container; }
    bool isSettingSupported(GenericInfos::InfosType type) const override
    {
        return container.isInfoSupported(type);
    }
    QList<GenericInfos::InfosType> getSupportedInfosHandlerToCreate() const override { return {}; }

    // The device handler's signals, connected directly to the strategy.
    void dispatch(const StatusEdgeDetector::Event& e)
    {
        switch (e.edge) {
        case StatusEdgeDetector::WakeUp:
            strategy->printerWakeUp();
            break;
        case StatusEdgeDetector::Shutdown:
            strategy->printerShutdown();
            break;
        case StatusEdgeDetector::CoverClosed:
            strategy->printerCoverClose();
            break;
        case StatusEdgeDetector::LaminatorChanged:
            strategy->lamDetected(e.value);
            break;
        case StatusEdgeDetector::RibbonChanged:
            strategy->ribbonChanged(e.value);
            break;
        case StatusEdgeDetector::RibbonChangedAckSent:
            strategy->ribbonChangedAckSent();
            break;
        default:
            break;
        }
    }

    InfosHandlerContainer container;
    AskInfosHandler* status = nullptr;
    StatusEdgeDetector detector;
    std::unique_ptr<DeviceComStrategy> strategy;

private:
    QString _name;
};

void BM_StatusPublication(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "nuvmanager_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Printer>> printers;
    for (int i = 0; i < count; ++i) {
        printers.push_back(std::make_unique<Printer>(i));
    }
    // Ready, then busy printing: the same words, another state.
    StatusInfos ready;
    ready._majorState = 1;
    ready._minorState = 6;
    ready._statusValid = true;
    ready._status = {0x08520400u, 0x4u, 0, 0, 0x80000000u, 0x80000000u, 0x80000000u, 0, 0};
    StatusInfos busy;
    busy.recopy(ready);
    busy._majorState = 2;
    busy._minorState = 3;
    // The first publications wake the printers up.
    for (auto& p : printers) {
        p->status->setInfos(ready);
    }
    bool flip = false;
    for (auto _ : state) {
        for (auto& p : printers) {
            p->status->setInfos(flip ? ready : busy);
        }
        flip = !flip;
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StatusPublication)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
