// The scan-only batch's handling of one scanned face on the infos thread:
// the scanner's image decoded, scaled to half at 300 dpi, made grey when
// asked and written to a new file (goal: under 50 ms per face).
#include "ScanFirmwareRequests.h"

#include <nuvtest/CardImages.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Case
{
    const char* scanner; // the encoding the scanner delivers
    const char* format;  // the file format asked
    int resolution;
    bool colour;
};

const Case kCases[] = {
    {"JPEG", "JPG", 300, true}, {"JPEG", "PNG", 300, false}, {"PNG", "BMP", 300, true},
    {"JPEG", "JPG", 600, true}, {"BMP", "PNG", 600, false},
};

void BM_ScanFace(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    const std::vector<char> encoded = nuvtest::cardImage(c.scanner);
    const QByteArray bytes(encoded.data(), static_cast<qsizetype>(encoded.size()));
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("20260314-092653_IMG-01-FRONT-COLOR300"));
    for (auto _ : state) {
        const QImage face = scanfiles::cardFace(bytes, c.resolution, c.colour);
        const QString written = scanfiles::writeNewImageFile(face, base, QLatin1String(c.format));
        if (written.isEmpty()) {
            state.SkipWithError("the face could not be written");
            break;
        }
        state.PauseTiming();
        QFile::remove(written);
        state.ResumeTiming();
    }
    state.SetLabel(std::string(c.scanner) + " to " + c.format + " " + std::to_string(c.resolution) +
                   (c.colour ? " colour" : " grey"));
}
BENCHMARK(BM_ScanFace)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
