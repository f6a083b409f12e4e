// Milliseconds per raster stage, per face and per duplex card, at 300 and 600 dpi, and the same
// colour-profile and Floyd–Steinberg work done by ImageMagick and libvips in the same process,
// with the ratios printed after the run. Everything runs on one thread.

#include "../../tests/raster/ProfileBytes.h"
#include "CardPipeline.h"
#include "ReferenceLibraries.h"
#include "graphic/IccRowTransform.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace {

using nuvprn::bench::FaceBitmap;
using nuvprn::bench::FaceRun;

// Scales a length given in pixels at 300 dpi to another resolution, so 1016 gives 2032 at 600. The
// multiplication comes before the integer division; dividing first would turn any dpi that is not
// a multiple of 300 into a wrong factor.
unsigned sideFor(int dpi, unsigned at300)
{
    return at300 * static_cast<unsigned>(dpi) / 300;
}

// Builds the design once per resolution and hands out the cached one afterwards, so its cost falls
// on the first caller. The reference stays valid when another size is added, because a std::map
// does not move its elements. It refers to the shared bitmap, so a benchmark that converts in
// place must take a copy first, or later benchmarks would start from converted pixels.
FaceBitmap& face(int dpi)
{
    static std::map<int, FaceBitmap> faces;
    auto it = faces.find(dpi);
    if (it == faces.end()) {
        it = faces.emplace(dpi, nuvprn::bench::makeFace(sideFor(dpi, 1016), sideFor(dpi, 648))).first;
    }
    return it->second;
}

// Read from disk on the first call and kept for the whole run, so repeated calls inside timed
// loops cost no file access. The reference is not const because colourProfile takes its profile
// that way.
std::vector<unsigned char>& profile()
{
    static std::vector<unsigned char> bytes = nuvprn::bench::sampleFile("card-lut.icc");
    return bytes;
}

std::vector<unsigned char>& srgbProfile()
{
    static std::vector<unsigned char> bytes = nuvprn::test::profileBytes(cmsCreate_sRGBProfile());
    return bytes;
}

// Turns the bottom-up, blue-first rows into the top-down RGB that the reference libraries take.
// With 648 rows, output row 0 is read from stored row 647. Stepping by stride() while copying only
// 3 * width bytes leaves any row padding out.
nuvprn::bench::RgbImage rgb(const FaceBitmap& f)
{
    nuvprn::bench::RgbImage image{f.width, f.height, {}};
    image.pixels.reserve(3ul * f.width * f.height);
    for (unsigned y = 0; y < f.height; ++y) {
        const unsigned char* row = f.rows.data() + static_cast<size_t>(f.height - 1 - y) * f.stride();
        for (unsigned x = 0; x < f.width; ++x) {
            image.pixels.insert(image.pixels.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x]});
        }
    }
    return image;
}

// Marks the run as failed without ending the program. ReportRuns then leaves its time out, so no
// ratio is computed from a stage that did not do its work.
void check(benchmark::State& state, bool ok)
{
    if (!ok) {
        state.SkipWithError("stage failed");
    }
}

/// One stage on a prepared face; `prepare` runs untimed before each iteration.
template <class Prepare, class Stage>
void stage(benchmark::State& state, Prepare prepare, Stage run)
{
    // Works on a copy, since the colour profile is applied to the bitmap itself and the cached
    // face must stay as it was made.
    FaceBitmap bitmap = face(static_cast<int>(state.range(0)));
    FaceRun panels(bitmap);
    // The stages run once in pipeline order before timing, so a benchmark of a later stage finds
    // the design and the colour panels already filled.
    panels.colourProfile(bitmap, profile());
    panels.loadDesign(bitmap);
    panels.designToPanel();
    for (auto _ : state) {
        state.PauseTiming();
        prepare(panels, bitmap);
        state.ResumeTiming();
        check(state, run(panels, bitmap));
    }
}

// The preparation for stages that are simply repeated on what the previous iteration left, with
// nothing to restore.
void keep(FaceRun&, FaceBitmap&) {}

void Stage_ColourProfile(benchmark::State& state)
{
    // The delivered face is put back before each iteration, otherwise the profile would be applied
    // to already converted pixels. The resolution is recovered from the width: 2032 * 300 / 1016 =
    // 600.
    stage(
        state, [](FaceRun&, FaceBitmap& b) { b = face(static_cast<int>(b.width * 300 / 1016)); },
        [](FaceRun& p, FaceBitmap& b) { return p.colourProfile(b, profile()); });
}

// The colour-profile conversion of the 300 dpi face by each walk of the row transform (0 every
// pixel through Little CMS's pipeline, 1 the portable table walk, 2 SSE4.1, 3 AVX2), all giving
// the same bytes; a walk this processor lacks is skipped.
void Stage_ColourProfileWalk(benchmark::State& state)
{
    using nuvprn::processor::raw::gprocessor::IccRowTransform;
    const auto walk = static_cast<IccRowTransform::Walk>(state.range(0));
    bool unreadable = false;
    const std::unique_ptr<IccRowTransform> transform(IccRowTransform::create(
        profile().data(), static_cast<unsigned>(profile().size()), INTENT_PERCEPTUAL, unreadable));
    // Tested before the loop, so an unavailable walk is reported as skipped instead of being
    // timed.
    if (transform == nullptr || !transform->hasWalk(walk)) {
        state.SkipWithError("walk not available on this processor");
        return;
    }
    // Source and destination are separate buffers here, so the shared face stays unchanged and no
    // untimed restore is needed between iterations.
    const FaceBitmap& source = face(300);
    std::vector<unsigned char> converted(source.rows.size());
    for (auto _ : state) {
        for (unsigned r = 0; r < source.height; ++r) {
            const size_t at = static_cast<size_t>(r) * source.stride();
            transform->convertWith(walk, source.rows.data() + at, converted.data() + at, source.width);
        }
        // Keeps the compiler from dropping the conversion, as nothing else reads the converted
        // bytes.
        benchmark::DoNotOptimize(converted.data());
    }
}

void Stage_LoadDesign(benchmark::State& state)
{
    stage(state, keep, [](FaceRun& p, FaceBitmap& b) { return p.loadDesign(b); });
}

void Stage_DesignToColourPanels(benchmark::State& state)
{
    stage(state, keep, [](FaceRun& p, FaceBitmap&) { return p.designToPanel(); });
}

void Stage_BlackExtractionAndCovering(benchmark::State& state)
{
    // The colour panels are filled again from the design before each iteration, so that every
    // extraction starts from the same content and not from what the previous one left.
    stage(
        state, [](FaceRun& p, FaceBitmap&) { p.designToPanel(); },
        [](FaceRun& p, FaceBitmap&) { return p.blackExtraction(); });
}

void Stage_FloydDithering(benchmark::State& state)
{
    stage(state, keep, [](FaceRun& p, FaceBitmap&) { return p.dither(); });
}

void Stage_PanelMeasurements(benchmark::State& state)
{
    stage(state, keep, [](FaceRun& p, FaceBitmap&) { return p.measure(); });
}

void Stage_SevenBitPacking(benchmark::State& state)
{
    stage(
        state, [](FaceRun& p, FaceBitmap&) { p.designToPanel(); },
        [](FaceRun& p, FaceBitmap&) { return p.pack(); });
}

void Face_AllStages(benchmark::State& state)
{
    // A reference is enough here: processFace takes the bitmap by value and converts its own copy,
    // and that copy is part of the measured time.
    const FaceBitmap& bitmap = face(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        check(state, nuvprn::bench::processFace(bitmap, profile()));
    }
}

void Card_DuplexYMCKO(benchmark::State& state)
{
    const FaceBitmap& bitmap = face(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The same design serves as both sides. When the first face fails, the second is not
        // processed.
        check(state,
              nuvprn::bench::processFace(bitmap, profile()) && nuvprn::bench::processFace(bitmap, profile()));
    }
}

void Compare_Ours_Icc(benchmark::State& state)
{
    const FaceBitmap& source = face(300);
    for (auto _ : state) {
        // Unlike in the stage benchmarks, copying the face and setting up its panels are timed
        // here, once per iteration.
        FaceBitmap bitmap = source;
        FaceRun run(bitmap);
        check(state, run.colourProfile(bitmap, profile()));
    }
}

// The first face converted with a profile the process has not seen: the transform is built, as
// ImageMagick and libvips do on every call.
void Compare_Ours_IccNewProfile(benchmark::State& state)
{
    using nuvprn::processor::raw::gprocessor::IccRowTransform;
    const FaceBitmap& source = face(300);
    for (auto _ : state) {
        FaceBitmap bitmap = source;
        bool unreadable = false;
        // Created inside the loop and released at the end of each iteration, so every pass pays
        // for building the transform.
        const std::unique_ptr<IccRowTransform> transform(IccRowTransform::create(
            profile().data(), static_cast<unsigned>(profile().size()), INTENT_PERCEPTUAL, unreadable));
        if (transform != nullptr) {
            for (unsigned r = 0; r < bitmap.height; ++r) {
                unsigned char* row = bitmap.rows.data() + static_cast<size_t>(r) * bitmap.stride();
                // Source and destination are the same row, so the copied bitmap is converted in
                // place.
                transform->convert(row, row, bitmap.width);
            }
        }
        check(state, transform != nullptr);
    }
}

// The first face of a later job, on a thread of its own: the transform made for an earlier job
// comes from the process's cache.
void Compare_Ours_IccFirstFace(benchmark::State& state)
{
    const FaceBitmap& source = face(300);
    for (auto _ : state) {
        bool ok = false;
        std::thread fresh([&] {
            FaceBitmap bitmap = source;
            FaceRun run(bitmap);
            ok = run.colourProfile(bitmap, profile());
        });
        // The join comes before ok is read, so the result is complete and the two threads never
        // touch it at the same time.
        fresh.join();
        check(state, ok);
    }
}

void Compare_Ours_IccFloyd(benchmark::State& state)
{
    const FaceBitmap& source = face(300);
    for (auto _ : state) {
        FaceBitmap bitmap = source;
        FaceRun run(bitmap);
        // The order matters: the profile changes the bitmap, loadDesign takes in the changed
        // bitmap, and dither works from the loaded design. A failure ends the chain.
        check(state, run.colourProfile(bitmap, profile()) && run.loadDesign(bitmap) && run.dither());
    }
}

void Compare_Magick_Icc(benchmark::State& state)
{
    // Converted to RGB before the loop, so reordering the pixels does not count against the
    // library.
    const nuvprn::bench::RgbImage image = rgb(face(300));
    for (auto _ : state) {
        check(state, nuvprn::bench::magickProfile(image, srgbProfile(), profile(), false));
    }
}

void Compare_Magick_IccFloyd(benchmark::State& state)
{
    const nuvprn::bench::RgbImage image = rgb(face(300));
    for (auto _ : state) {
        check(state, nuvprn::bench::magickProfile(image, srgbProfile(), profile(), true));
    }
}

void Compare_Vips_Icc(benchmark::State& state)
{
    const nuvprn::bench::RgbImage image = rgb(face(300));
    // libvips takes the profile as a file path, so this names the same sample that profile() loads
    // as bytes.
    const std::string path = std::string(NUVPRN_SAMPLES_DIR) + "/card-lut.icc";
    for (auto _ : state) {
        check(state, nuvprn::bench::vipsProfile(image, path));
    }
}

BENCHMARK(Stage_ColourProfile)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
// DenseRange includes both ends, giving one run for each walk from 0 to 3.
BENCHMARK(Stage_ColourProfileWalk)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage_LoadDesign)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage_DesignToColourPanels)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage_BlackExtractionAndCovering)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage_FloydDithering)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage_PanelMeasurements)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage_SevenBitPacking)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Face_AllStages)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Card_DuplexYMCKO)->Arg(300)->Unit(benchmark::kMillisecond);
// Registered without an argument, so the reported name has no "/300" suffix and matches the plain
// name that main looks up.
BENCHMARK(Compare_Ours_Icc)->Unit(benchmark::kMillisecond);
BENCHMARK(Compare_Ours_IccNewProfile)->Unit(benchmark::kMillisecond);
// The work happens on another thread, which the benchmark thread's CPU time does not cover, so
// wall time is used. This also adds "/real_time" to the reported name, and main must look it up
// with that suffix.
BENCHMARK(Compare_Ours_IccFirstFace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Compare_Ours_IccFloyd)->Unit(benchmark::kMillisecond);
BENCHMARK(Compare_Magick_Icc)->Unit(benchmark::kMillisecond);
BENCHMARK(Compare_Magick_IccFloyd)->Unit(benchmark::kMillisecond);
BENCHMARK(Compare_Vips_Icc)->Unit(benchmark::kMillisecond);

/// The console report, keeping each run's time for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregates such as mean or median and failed runs are left out. With repetitions,
            // each run overwrites the one before, so the last time remains.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                ms[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Keyed by the full benchmark name. The values are milliseconds only because every benchmark
    // is registered with kMillisecond; GetAdjustedRealTime answers in the run's own unit.
    std::map<std::string, double> ms;
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before any benchmark runs, since it starts both libraries and limits them to one
    // thread.
    nuvprn::bench::startReferenceLibraries();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.ms;
    const auto ratio = [&](const char* label, const char* theirs, const char* ours) {
        // Prints nothing when either side was filtered out or failed, and never divides by zero.
        // For example, 30 ms against 10 ms prints 3.0x.
        if (t.count(theirs) != 0 && t.count(ours) != 0 && t.at(ours) > 0) {
            std::printf("%-44s %8.2f ms / %8.2f ms = %6.1fx\n", label, t.at(theirs), t.at(ours),
                        t.at(theirs) / t.at(ours));
        }
    };
    std::printf("\nRatios at 300 dpi, one thread (theirs / ours):\n");
    ratio("ICC transform, ImageMagick / ours", "Compare_Magick_Icc", "Compare_Ours_Icc");
    ratio("ICC transform, libvips / ours", "Compare_Vips_Icc", "Compare_Ours_Icc");
    ratio("ICC + Floyd-Steinberg, ImageMagick / ours", "Compare_Magick_IccFloyd", "Compare_Ours_IccFloyd");
    ratio("ICC, first face of a later job, ImageMagick / ours", "Compare_Magick_Icc",
          "Compare_Ours_IccFirstFace/real_time");
    ratio("ICC, first face of a later job, libvips / ours", "Compare_Vips_Icc",
          "Compare_Ours_IccFirstFace/real_time");
    ratio("ICC, profile not seen before, ImageMagick / ours", "Compare_Magick_Icc",
          "Compare_Ours_IccNewProfile");
    ratio("ICC, profile not seen before, libvips / ours", "Compare_Vips_Icc", "Compare_Ours_IccNewProfile");
    benchmark::Shutdown();
    return 0;
}
