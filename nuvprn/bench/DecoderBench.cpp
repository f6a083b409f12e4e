// Print-file decoding and encoding per card: a standard card (colour and
// black front, black back) at 300 and 600 dpi and a Montaro card, decoded into
// its panel bitmaps, command text and zone listing; the encode of one colour
// face through the raw processor. Each run reports the process's peak
// resident memory in MB.

#include "decoder/PrintFiles.h"

#include <nuvprn/PrnDecoding.h>
#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/decoder/RawDecoder.h>
#include <nuvprn/processor/JobProcessorFactory.h>
#include <nuvprn/writer/IWriter.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace prn = nuvprn::test::prn;
using nuvprn::processor::raw::PrinterFamily;

// On Linux ru_maxrss is in kilobytes, so 204800 gives 200 MB. It is a high-water mark of the whole
// process and never falls: a benchmark that runs after a hungrier one reports at least that one's
// peak.
double peakMegabytes()
{
    struct rusage usage
    {
    };
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The process id keeps benchmarks running side by side apart. An existing folder is accepted, so
// repeated calls return the same one; decode() removes it.
std::string scratch()
{
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("nuvprn-decoder-bench-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(folder);
    return folder;
}

// A duplex standard card: colour and black front with a zone, black back.
std::string standardCard(unsigned dpi)
{
    const unsigned width = prn::kStandardWidth * dpi / 300;
    const unsigned height = prn::kStandardHeight * dpi / 300;
    // Only 600 dpi is spelt out in the command. The yellow panel starts with "Db;y;256;" at 300
    // dpi and with "Dbx;y;256;600;600;" at 600 dpi.
    const std::string header = dpi == 300 ? ";" : ";" + std::to_string(dpi) + ";" + std::to_string(dpi) + ";";
    const std::string db = dpi == 300 ? "Db;" : "Dbx;";
    std::string plane(static_cast<std::size_t>(width) * height, '\0');
    for (std::size_t i = 0; i < plane.size(); ++i) {
        // Wraps at 256: byte 36 is 252 and byte 37 is 259 - 256 = 3. As 7 is odd, all 256 values
        // occur before the pattern repeats.
        plane[i] = static_cast<char>(i * 7);
    }
    // One bit per pixel, hence the division by 8; each byte has four clear bits followed by four
    // set ones.
    const std::string bits(static_cast<std::size_t>(width) * height / 8, '\x0F');
    const auto panel = [&](char letter, int levels, const std::string& data) {
        return prn::panel(db + letter + ";" + std::to_string(levels) + header, data);
    };
    return prn::card(
        prn::command("Winh;10;10;100;100;") +
            prn::binary({panel('y', 256, plane), panel('m', 256, plane), panel('c', 256, plane)}) +
            prn::binary({panel('k', 2, bits)}),
        prn::binary({panel('k', 2, bits)}));
}

std::string montaroCard()
{
    // Every third byte is 1 and the others 0. The same plane serves all panels; the first face has
    // four of them, the second only black.
    std::string plane(prn::kMontaroPlane, '\0');
    for (std::size_t i = 0; i < plane.size(); i += 3) {
        plane[i] = 1;
    }
    return "D,HEADER\n" + prn::montaroPanel('y', plane) + prn::montaroPanel('m', plane) +
           prn::montaroPanel('c', plane) + prn::montaroPanel('k', plane) + prn::montaroFaceEnd() +
           prn::montaroPanel('k', plane) + prn::montaroFaceEnd();
}

void decode(benchmark::State& state, PrinterFamily::PrinterFamilyName family, const std::string& file)
{
    const std::string folder = scratch();
    const std::string path = folder + "/card.prn";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the decoder opens it.
    std::ofstream(path, std::ios::binary) << file;
    nuvprn::processor::raw::decoder::RawDecoder decoder(family);
    for (auto _ : state) {
        // The commands are written only after decodePrn() has returned 0, with the same decoder
        // object. One iteration covers both calls.
        if (decoder.decodePrn(path.c_str(), (folder + "/out").c_str()) != 0 ||
            PrnDecoding::writeCommands(&decoder, path.c_str(), (folder + "/out").c_str()) != 0) {
            state.SkipWithError("decode failed");
            // SkipWithError() does not leave a range-based loop by itself. The cleanup after the
            // loop still runs.
            break;
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetLabel("ms per card");
    std::filesystem::remove_all(folder);
}

void BM_DecodeStandardCard(benchmark::State& state)
{
    decode(state, PrinterFamily::STANDARD_FAMILY, standardCard(static_cast<unsigned>(state.range(0))));
}
BENCHMARK(BM_DecodeStandardCard)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_DecodeMontaroCard(benchmark::State& state)
{
    decode(state, PrinterFamily::MONTARO_FAMILY, montaroCard());
}
BENCHMARK(BM_DecodeMontaroCard)->Unit(benchmark::kMillisecond);

// Discards the data and keeps the total. It reports the full length as written, so the caller
// never sees a short write.
class CountingWriter : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    int Write(unsigned char*, unsigned length, unsigned* written) override
    {
        bytes += length;
        *written = length;
        return 0;
    }
    unsigned long long bytes = 0;
};

// A width of 0 selects the form without dimensions, used for options; otherwise the payload is
// taken as a 24-bit image. Returns null when the encoder refuses the payload, and the caller owns
// the result.
nuvprn::bundle::Bundle* bundleOf(nuvprn::bundle::BufferBundleEncoder::DeclarationType type,
                                 std::string& payload, unsigned width = 0, unsigned height = 0)
{
    nuvprn::bundle::BufferBundleEncoder encoder(false);
    auto* data = reinterpret_cast<unsigned char*>(payload.data());
    const bool built =
        width == 0 ? encoder.digest(type, data, static_cast<unsigned>(payload.size()))
                   : encoder.digest(type, data, static_cast<unsigned>(payload.size()), width, height, 24);
    // The buffer has to outlive the local encoder, so the bundle is created as its owner.
    return built ? new nuvprn::bundle::Bundle(encoder.buffer, encoder.length, nuvprn::bundle::Bundle::OWNED)
                 : nullptr;
}

// One colour front encoded at the resolution: ms per card. Skipped while the
// processor's card supervision is not part of the library.
void BM_EncodeStandardCard(benchmark::State& state)
{
    const unsigned dpi = static_cast<unsigned>(state.range(0));
    const unsigned width = prn::kStandardWidth * dpi / 300;
    const unsigned height = prn::kStandardHeight * dpi / 300;
    // The explicit length keeps the embedded zero bytes, at which a plain literal would be cut
    // off: 11 + 1 for the name and 8 + 1 for the value make 21. The resolution pair likewise takes
    // 10 + 1 + 6 + 1 = 18.
    std::string options = std::string("GRibbonType\0RC_YMCKO\0", 21);
    if (dpi == 600) {
        options += std::string("Resolution\0DPI600\0", 18);
    }
    std::string pixels(3u * width * height, '\x80');
    for (auto _ : state) {
        // Declared before the processor, which holds on to it from initialize(), so it is
        // destroyed after it.
        CountingWriter writer;
        std::unique_ptr<nuvprn::processor::IJobProcessor> processor(
            nuvprn::processor::JobProcessorFactory::build(
                nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR, PrinterFamily::STANDARD_FAMILY));
        std::unique_ptr<nuvprn::bundle::Bundle> optionBundle(
            bundleOf(nuvprn::bundle::BufferBundleEncoder::OPTIONS, options));
        std::unique_ptr<nuvprn::bundle::Bundle> face(
            bundleOf(nuvprn::bundle::BufferBundleEncoder::BITMAP, pixels, width, height));
        // The chain stops at the first failing step, in the order the steps build on each other:
        // writer, options, bitmap, then the face.
        if (processor == nullptr || processor->initialize(&writer) != 0 ||
            processor->setOptions(optionBundle.get()) != 0 || processor->setBitmap(face.get()) != 0 ||
            processor->processNewFace() != 0) {
            state.SkipWithError("encoding is not available in this build");
            break;
        }
        // Destroyed before the count is read, so that anything written during destruction is
        // included in the count and in the time.
        processor.reset();
        benchmark::DoNotOptimize(writer.bytes);
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetLabel("ms per card");
}
BENCHMARK(BM_EncodeStandardCard)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
