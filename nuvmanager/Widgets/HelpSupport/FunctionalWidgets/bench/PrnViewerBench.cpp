// The print-file viewer from a dropped print file to its first face shown
// (goal: under 300 ms): a two-face 600 dpi card encoded once by nuvprn from
// the repository's sample card; each iteration drops it on the path field,
// which decodes it on the viewer's pool and loads both face viewers. The
// viewer is bound to a Corvel 2 device handler that is never started (no
// printer is asked); offscreen, wall-clock time.
#include "PrnFaceViewerWidget.h"
#include "PrnViewerWidget.h"

#include "DesignerApplication.h"
#include "DeviceHandlerCorvel2.h"
#include "InfosClasses.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

constexpr const char* kOptions = "GRibbonType\nRC_YMCKOK\nGDuplexMode\nDUPLEX_CC\nResolution\nDPI600\n";

QString encodeCard(const QTemporaryDir& dir)
{
    const QString options = dir.filePath(QStringLiteral("card.options"));
    QFile file(options);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    file.write(kOptions);
    file.close();
    const QString output = dir.filePath(QStringLiteral("card.prn"));
    const QString source = QStringLiteral(NUVARA_SOURCE_DIR);
    QProcess nuvprn;
    nuvprn.start(QStringLiteral(NUVPRN_PROGRAM),
                 {QStringLiteral("-e"), QStringLiteral("-nuv"), QStringLiteral("-options"), options,
                  QStringLiteral("-front"), source + QStringLiteral("/testing/samples/photo.bmp"),
                  QStringLiteral("-back"), source + QStringLiteral("/samples/nuvprn/back-mono.bmp"),
                  QStringLiteral("-output"), output});
    if (!nuvprn.waitForFinished(120000) || nuvprn.exitCode() != 0) {
        return QString();
    }
    return output;
}

void BM_PrnDropToFirstFace(benchmark::State& state)
{
    if (!nuvmanagerbench::makeApplication()) {
        state.SkipWithError("no QApplication");
        return;
    }
    QTemporaryDir dir;
    const QString prn = encodeCard(dir);
    if (prn.isEmpty()) {
        state.SkipWithError("nuvprn could not encode the card");
        return;
    }
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("B");
    record._model = NUVARA_MODEL_CORVEL_2;
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    DeviceHandlerCorvel2 handler(record, false, shared, DeviceComStrategy::NuvManager);
    PrnViewerWidget viewer(handler, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(prn)});
    for (auto _ : state) {
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer.pathField(), &enter);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer.pathField(), &event);
        if (viewer.fullViewer()->faceCount() != 2) {
            state.SkipWithError("the card did not decode into two faces");
            break;
        }
    }
    state.counters["faces"] = viewer.splitViewer()->faceCount();
}

} // namespace

BENCHMARK(BM_PrnDropToFirstFace)->Unit(benchmark::kMillisecond)->UseRealTime();
