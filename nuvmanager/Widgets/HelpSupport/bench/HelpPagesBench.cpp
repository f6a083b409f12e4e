// Building a printer's help page tree with its fourteen pages, and the
// longest stall of the event loop while ten printers' trees are built and
// their supervision and update-check buttons pressed, with a service that
// accepts requests and never answers (goal: no stall over 50 ms). The trees
// are bound to Corvel 2 device handlers that are never started (no printer
// is asked); offscreen, in a private NUVARA_ROOT.
#include "HelpPageTree.h"
#include "PrinterSupervision.h"

#include "DesignerApplication.h"
#include "DeviceHandlerCorvel2.h"
#include "InfosClasses.h"

#include <nuvara/com/NuvService.h>
#include <nuvcommon/PathManager.h>
#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

nuvtest::TestRoot& root()
{
    static nuvtest::TestRoot root("nuvhelpbench");
    const std::string type = PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE);
    std::filesystem::create_directories(std::filesystem::path(type).parent_path());
    nuvtest::writeFile(type, "true\n");
    return root;
}

std::unique_ptr<DeviceHandlerCorvel2> handlerNamed(const QString& name,
                                                   QMap<GenericInfos::InfosType, InfosHandler*>& shared)
{
    DeviceOfflineInfos record;
    record._deviceID = name;
    record._name = name;
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = NUVARA_MODEL_CORVEL_2;
    return std::make_unique<DeviceHandlerCorvel2>(record, true, shared, DeviceComStrategy::NuvManager);
}

// A listening socket at the service's address that accepts and never
// answers; closed at the end.
class SilentService
{
public:
    SilentService()
    {
        const std::string path = root().real(nuvara::NuvService::getSharedInstance()->url());
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ::unlink(path.c_str());
        _fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
        _ok = ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
              ::listen(_fd, 64) == 0;
    }
    ~SilentService() { ::close(_fd); }
    bool ok() const { return _ok; }

private:
    int _fd = -1;
    bool _ok = false;
};

void BM_BuildHelpPageTree(benchmark::State& state)
{
    if (!nuvmanagerbench::makeApplication()) {
        state.SkipWithError("no QApplication");
        return;
    }
    root();
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    const std::unique_ptr<DeviceHandlerCorvel2> handler = handlerNamed(QStringLiteral("B"), shared);
    for (auto _ : state) {
        HelpPageTree tree(*handler, QStringLiteral("Front desk"), nullptr);
        benchmark::DoNotOptimize(tree.shownPage());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_TenTreesWithASilentService(benchmark::State& state)
{
    if (!nuvmanagerbench::makeApplication()) {
        state.SkipWithError("no QApplication");
        return;
    }
    root();
    const SilentService service;
    if (!service.ok()) {
        state.SkipWithError("no socket for the silent service");
        return;
    }
    double longestMs = 0;
    for (auto _ : state) {
        QMap<GenericInfos::InfosType, InfosHandler*> shared;
        std::vector<std::unique_ptr<DeviceHandlerCorvel2>> handlers;
        std::vector<std::unique_ptr<HelpPageTree>> trees;
        QElapsedTimer sinceLastTurn;
        sinceLastTurn.start();
        // The loop's turns: a zero timer fires once per turn.
        QTimer turn;
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            longestMs = std::max(longestMs, sinceLastTurn.nsecsElapsed() / 1e6);
            sinceLastTurn.restart();
        });
        turn.start();
        for (int printer = 0; printer < 10; ++printer) {
            handlers.push_back(handlerNamed(QStringLiteral("P%1").arg(printer), shared));
            trees.push_back(
                std::make_unique<HelpPageTree>(*handlers.back(), QStringLiteral("Printer"), nullptr));
            for (const char* button : {"updateBtn"}) {
                if (auto* pressed = trees.back()->findChild<QPushButton*>(button)) {
                    pressed->click();
                }
            }
            trees.back()->findChild<PrinterSupervision*>()->serviceButton()->click();
            QCoreApplication::processEvents();
        }
        // The checks and commands go on while the loop turns.
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        turn.stop();
        trees.clear();
        handlers.clear();
        qDeleteAll(shared);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["longest_stall_ms"] = longestMs;
}

} // namespace

BENCHMARK(BM_BuildHelpPageTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenTreesWithASilentService)->Unit(benchmark::kMillisecond)->Iterations(1);
