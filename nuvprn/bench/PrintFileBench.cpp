// The print path of a standard job: options, then each card's 300-dpi
// colour face through every stage into the print file.

#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/processor/JobProcessorFactory.h>
#include <nuvprn/writer/IWriter.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvprn::bundle::Bundle;
using Type = nuvprn::bundle::BufferBundleEncoder::DeclarationType;

// Drops the data and counts it, so no disk access enters the timing.
class CountingSink : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    int Write(unsigned char*, unsigned length, unsigned* written) override
    {
        bytes += length;
        *written = length;
        return 0;
    }
    std::uint64_t bytes = 0;
};

// Puts two 32-bit words in front of the payload, low byte first: the total size including these 8
// bytes, then the type. The 21 bytes of settings give a size of 29, stored as 1D 00 00 00.
std::vector<unsigned char> record(std::uint32_t type, const std::vector<unsigned char>& payload)
{
    std::vector<unsigned char> bytes;
    for (std::uint32_t word : {static_cast<std::uint32_t>(payload.size() + 8), type}) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

void BM_StandardJobOfCards(benchmark::State& state)
{
    const std::string settings("GRibbonType\0RC_YMCKO\0", 21);
    std::vector<unsigned char> options = record(Type::OPTIONS, {settings.begin(), settings.end()});
    std::vector<unsigned char> face;
    // The bitmap payload begins with width, height and bits per pixel, 12 bytes in all, followed
    // by 3 * 1016 * 648 = 1975104 bytes of pixels without row padding.
    for (std::uint32_t word : {1016u, 648u, 24u}) {
        for (int shift = 0; shift < 32; shift += 8) {
            face.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    face.resize(face.size() + 3u * 1016 * 648, 0x80);
    std::vector<unsigned char> bitmap = record(Type::BITMAP, face);
    // BORROWED leaves the bytes in the vectors, which must therefore outlive both bundles. They
    // are built once and reused by every iteration.
    Bundle optionsBundle(options.data(), static_cast<unsigned>(options.size()), Bundle::BORROWED);
    Bundle bitmapBundle(bitmap.data(), static_cast<unsigned>(bitmap.size()), Bundle::BORROWED);
    CountingSink sink;
    for (auto _ : state) {
        // A new processor for each job, so its creation and destruction are part of the time.
        std::unique_ptr<nuvprn::processor::IJobProcessor> processor(
            nuvprn::processor::JobProcessorFactory::build(
                nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR,
                nuvprn::processor::raw::PrinterFamily::STANDARD_FAMILY));
        processor->initialize(&sink);
        processor->setOptions(&optionsBundle);
        // Options are set once per job, the bitmap again for each card.
        for (int card = 0; card < state.range(0); ++card) {
            processor->setBitmap(&bitmapBundle);
            benchmark::DoNotOptimize(processor->processNewFace());
        }
    }
    // The sink lives outside the loop and already holds the sum over all iterations, so it is not
    // multiplied by their number. The rate is that of the output, not of the pixels read.
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.bytes));
}
BENCHMARK(BM_StandardJobOfCards)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
