// A tour's step shown over a window of the main window's size with its two
// masks (step message and exit confirmation), as a step change does: the
// step panel filled, then both masks painted, each with its dimming and
// blur over the whole window (goal: under 100 ms). Without a printer no
// tour runs, so no holes are cut: those are two small fills beside the blur.
#include "DesignerApplication.h"
#include "TutorialManager.h"
#include "TutorialMaskWidget.h"
#include "TutorialMessageWidget.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_TutorialStepWithTwoMasks(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    TutorialManager* tutorial = TutorialManager::get();
    if (tutorial == nullptr) {
        state.SkipWithError("no tutorial in this brand");
        return;
    }
    QWidget window;
    window.setObjectName("MainWidget");
    window.resize(1080, 756);
    tutorial->createOverlayMask(OverlayMaskID::MainWindow, &window, true, MessageType::StepMessage);
    tutorial->createOverlayMask(OverlayMaskID::MainWindow, &window, true, MessageType::ExitConfirmation);
    window.show();
    QCoreApplication::processEvents();
    const QList<TutorialMaskWidget*> masks = tutorial->masks();
    for (TutorialMaskWidget* mask : masks) {
        mask->setMaskActive(true);
    }
    const QList<TutorialStep*>& steps = tutorial->steps(TutorialManager::Onboarding);
    int index = 0;
    for (auto _ : state) {
        TutorialStep* step = steps.at(index);
        step->setStepNumber(index + 1);
        tutorial->messageWidget()->updateStep(step, int(steps.size()), true);
        for (TutorialMaskWidget* mask : masks) {
            mask->repaint();
        }
        index = (index + 1) % int(steps.size());
    }
    // The masks and dialogs go with the window; the manager lets go of them.
}
BENCHMARK(BM_TutorialStepWithTwoMasks)->Unit(benchmark::kMillisecond);

} // namespace
