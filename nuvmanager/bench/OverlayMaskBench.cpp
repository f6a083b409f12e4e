// The UV effect's overlay mask: one pipe run per change of the design, as
// the UV effect block makes it (goal: under 10 ms): a built-in design read
// from the resources, scaled to 1016 x 648 dots, reduced to one bit by
// clustered dithering and combined with the magnetic band's spared area;
// then the same run over a picture already in memory (the operator's text
// designer).
#include "DesignerApplication.h"
#include "UVEffectWidget.h"
#include "UVImagePipe.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void BM_OverlayMaskPerDesignChange(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    QStringList designs;
    for (int id = UVEffectWidget::GLOBE; id <= UVEffectWidget::HEALTH; ++id) {
        designs << UVEffectWidget::getPredifinedDesign(UVEffectWidget::ComboBoxFakeUvItems(id));
        if (QImage(designs.last()).isNull()) {
            state.SkipWithError("a built-in design is missing from the resources");
            return;
        }
    }
    UVImagePipe pipe;
    pipe.setUvType(UVImagePipe::UvEffect);
    pipe.setApplyAlgo(4);
    pipe.setApplyMask(1);
    qsizetype bytes = 0;
    QObject::connect(&pipe, &UVImagePipe::byteArrayOutput,
                     [&bytes](QByteArray& data) { bytes = data.size(); });
    const bool fromFile = state.range(0) == 1;
    QImage texts(1016, 648, QImage::Format_Mono);
    texts.fill(1);
    int next = 0;
    for (auto _ : state) {
        if (fromFile) {
            pipe.setImageFile(designs.at(next));
            next = (next + 1) % int(designs.size());
        } else {
            pipe.setImageData(texts);
        }
        benchmark::DoNotOptimize(bytes);
    }
    if (bytes != UVEffectWidget::kMaskSize) {
        state.SkipWithError("the mask has not its size");
    }
}
BENCHMARK(BM_OverlayMaskPerDesignChange)->ArgName("file")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
