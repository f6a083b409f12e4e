// The card areas designer: one paint pass while an area is dragged (goal:
// under 5 ms) and the outputs of updateData() at 1200 dpi, the largest mask
// (goal: under 100 ms).
#include "DesignerApplication.h"
#include "NuvCustomAreasWidget.h"
#include "NuvTranslatedControls.h"

#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

// Times a drag step with its repaint, and one run of updateData(), each on its own widget loaded
// with five areas. For the drag, this helper maps a point on the card label to widget coordinates
// and delivers the event before returning, so each repaint follows a move already handled. The
// other benchmark learns the size of the output from the widget's signal.
void mouse(NuvCustomAreasWidget& designer, QEvent::Type type, QPoint card)
{
    const QPointF at = designer.cardLabel()->mapTo(&designer, card);
    // The first button argument is the one that changed, the second those held afterwards: left
    // and left for a press, none and left for a move, left and none for a release.
    QMouseEvent event(type, at, designer.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&designer, &event);
}

void BM_DesignerPaintWhileDragging(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    NuvCustomAreasWidget designer(NuvCustomAreasWidget::UvAreas, QSize(381, 243), false, nullptr);
    designer.show();
    QCoreApplication::processEvents();
    designer.gridCheckBox()->setChecked(true);
    designer.setAreas("100x100x300x300:200x200x400x400:300x300x500x500:400x400x600x600:500x100x700x300");
    mouse(designer, QEvent::MouseButtonPress, {60, 60});
    int x = 60;
    for (auto _ : state) {
        // x climbs from 61 to 200 and then jumps back to 60, so each move goes to a new position.
        x = x == 200 ? 60 : x + 1;
        mouse(designer, QEvent::MouseMove, {x, 60});
        // repaint() paints before it returns, whereas update() would only schedule a paint outside
        // the timed work.
        designer.repaint();
    }
    mouse(designer, QEvent::MouseButtonRelease, {x, 60});
}
BENCHMARK(BM_DesignerPaintWhileDragging)->Unit(benchmark::kMillisecond);

void BM_DesignerUpdateDataAt1200Dpi(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    NuvCustomAreasWidget designer(NuvCustomAreasWidget::SparedAreas, QSize(381, 243), false, nullptr);
    designer.setResolution(nuvara::Resolution::DPI1200300);
    designer.setAreas("400x400x1200x1200:800x800x1600x1600:1200x1200x2000x2000:1600x400x3000x1000:"
                      "100x2000x4063x2591");
    qsizetype bytes = 0;
    QObject::connect(&designer, &NuvCustomAreasWidget::submitAreasBitmap,
                     [&bytes](const QByteArray& data) { bytes = data.size(); });
    for (auto _ : state) {
        // The direct connection runs the slot inside this call, so its whole cost is timed.
        QMetaObject::invokeMethod(&designer, "updateData", Qt::DirectConnection);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_DesignerUpdateDataAt1200Dpi)->Unit(benchmark::kMillisecond);

} // namespace
