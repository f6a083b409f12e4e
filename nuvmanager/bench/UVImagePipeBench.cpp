// The UV image pipeline: one run over a 2000 x 1300 photo (goal: under
// 100 ms), for the 600 dpi grey printing image and the 300 dpi one-bit
// effect image with a mask.
#include "DesignerApplication.h"
#include "UVImagePipe.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace {

// A photo-like picture: smooth colour gradients with fine grain.
QImage photo()
{
    QImage image(2000, 1300, QImage::Format_RGB32);
    std::uint32_t grain = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int(grain >> 28) - 8;
            row[x] =
                qRgb(std::clamp(x * 255 / 2000 + noise, 0, 255), std::clamp(y * 255 / 1300 + noise, 0, 255),
                     std::clamp(((x + y) / 13) % 256 + noise, 0, 255));
        }
    }
    return image;
}

void BM_UvProcessPhoto(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    UVImagePipe pipe;
    const bool effect = state.range(0) == 1;
    pipe.setUvType(effect ? UVImagePipe::UvEffect : UVImagePipe::UvPrinting);
    if (effect) {
        pipe.setApplyAlgo(2);
        pipe.setApplyMask(1);
    }
    pipe.setImageData(photo());
    qsizetype bytes = 0;
    QObject::connect(&pipe, &UVImagePipe::byteArrayOutput,
                     [&bytes](QByteArray& data) { bytes = data.size(); });
    for (auto _ : state) {
        pipe.processImage();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_UvProcessPhoto)->ArgName("effect")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
