#include "RawProcessorSim.h"

#include "BufferBundleWrapper.h"
#include "BundlesContainer.h"
#include "FileWriter.h"
#include "Util.h"

#include "PrnDecoding.h"
#include "alloc/Allocator.h"
#include "bundle/BufferBundleEncoder.h"
#include "decoder/RawDecoderFactory.h"
#include "processor/JobProcessorFactory.h"
#include "util/bmp/BmpReader.h"

#include <cstdio>
#include <memory>

using nuvprn::bundle::BufferBundleEncoder;
using nuvprn::bundle::Bundle;

namespace {

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

struct Buffer
{
    ~Buffer() { nuvprn::alloc::Allocator::dealloc(data); }
    unsigned char* data = nullptr;
    unsigned int size = 0;
};

enum class Input
{
    FAILED,
    EMPTY,
    READ,
};

// Reads a whole input file: FAILED after the message when it cannot be
// opened or read, EMPTY after `empty` (on standard output) when it holds
// nothing to process.
Input load(const char* path, bool binary, const char* cannotOpen, const char* empty, Buffer& buffer)
{
    File file(std::fopen(path, "rb"));
    if (file == nullptr) {
        std::fprintf(stderr, cannotOpen, path);
        return Input::FAILED;
    }
    if (!Util::loadBinaryFile(file.get(), &buffer.data, &buffer.size, binary)) {
        return Input::FAILED;
    }
    if (buffer.size == 0) {
        std::fputs(empty, stdout);
        return Input::EMPTY;
    }
    return Input::READ;
}

// A new OWNED bundle of one record built by the processor's encoder.
Bundle* built(BufferBundleEncoder& encoder, bool digested)
{
    if (!digested || encoder.buffer == nullptr) {
        return nullptr;
    }
    auto* bundle = new Bundle(encoder.buffer, encoder.length, Bundle::OWNED);
    encoder.buffer = nullptr;
    encoder.length = 0;
    return bundle;
}

// A BITMAP bundle of a 24- or 1-bit image: its size and depth, then its rows
// as the file stores them.
Bundle* bitmapBundle(nuvcore::util::bmp::BmpReader& image)
{
    BufferBundleEncoder encoder(false);
    return built(encoder, encoder.digest(BufferBundleEncoder::BITMAP, image.raster, image.imageSize,
                                         static_cast<unsigned>(image.width),
                                         static_cast<unsigned>(image.height), image.bitsPerPixel));
}

bool loadImage(nuvcore::util::bmp::BmpReader& image, const char* path)
{
    return path != nullptr && image.load(path) && image.raster != nullptr &&
           (image.bitsPerPixel == 24 || image.bitsPerPixel == 1);
}

// Hands the bundles to the processor; the print file stands at the output
// only when all of them were taken.
bool run(BundlesContainer& bundles, nuvprn::processor::IJobProcessor* processor, FileWriter& writer)
{
    if (BufferBundleWrapper::wrap(bundles.getBundles(), processor) != 0) {
        return false;
    }
    if (!writer.commit()) {
        std::fputs("\r\nRawProcessorSim::encodePrn - ERROR: Unable to write the output file\n\n", stderr);
        return false;
    }
    return true;
}

} // namespace

RawProcessorSim::RawProcessorSim(nuvprn::processor::raw::PrinterFamily::PrinterFamilyName family)
    : family_(family)
{
}

void RawProcessorSim::setDefaultOptions(char* defaultOptionsFile)
{
    if (defaultOptionsFile == nullptr) {
        std::fputs("\r\nRawProcessorSim::setDefaultOptions - Default options file ignored\n", stdout);
        return;
    }
    File file(std::fopen(defaultOptionsFile, "rb"));
    if (file == nullptr) {
        std::printf("\r\nRawProcessorSim::setDefaultOptions - Unable to open default options file: %s\n\n",
                    defaultOptionsFile);
        return;
    }
    Buffer buffer;
    if (Util::loadBinaryFile(file.get(), &buffer.data, &buffer.size, true) && buffer.data != nullptr) {
        defaultOptions_.assign(reinterpret_cast<const char*>(buffer.data), buffer.size);
    }
}

std::unique_ptr<nuvprn::processor::IJobProcessor> RawProcessorSim::prepare(FileWriter* writer)
{
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor(nuvprn::processor::JobProcessorFactory::build(
        nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR, family_));
    if (processor == nullptr || processor->initialize(writer) != 0) {
        std::fputs(
            "\r\nRawProcessorSim::encodePrn - ERROR: Unable to create or initialize a RawProcessor\n\n",
            stderr);
        return nullptr;
    }
    if (!defaultOptions_.empty()) {
        processor->setDefaultOptions(&defaultOptions_);
    }
    return processor;
}

bool RawProcessorSim::encodePrn(char* bundleFile, char* output)
{
    Buffer data;
    const Input input =
        load(bundleFile, true, "\r\nRawProcessorSim::encodePrn - ERROR: Unable to open bundle file: %s\n\n",
             "\r\nRawProcessorSim::encodePrn - No bundle data to process\n", data);
    if (input != Input::READ) {
        return input == Input::EMPTY;
    }
    FileWriter writer(output);
    const auto processor = prepare(&writer);
    if (processor == nullptr) {
        return false;
    }
    BundlesContainer bundles;
    if (!bundles.add(data.data, data.size)) {
        std::fputs("\r\nRawProcessorSim::encodePrn - ERROR: Invalid bundle data\n\n", stderr);
        return false;
    }
    return run(bundles, processor.get(), writer);
}

bool RawProcessorSim::encodePrn(char* optionsFile, char* output, char* frontImage, char* backImage)
{
    Buffer options;
    const Input input = load(optionsFile, false,
                             "\r\nRawProcessorSim::encodePrn - ERROR: Unable to open options file: %s\n\n",
                             "\r\nRawProcessorSim::encodePrn - No options to process\n", options);
    if (input != Input::READ) {
        return input == Input::EMPTY;
    }
    nuvcore::util::bmp::BmpReader front;
    if (!loadImage(front, frontImage)) {
        std::fprintf(stderr, "\r\nRawProcessorSim::encodePrn - ERROR : Unable to load front image: %s\n\n",
                     frontImage != nullptr ? frontImage : "");
        return false;
    }
    nuvcore::util::bmp::BmpReader back;
    if (backImage != nullptr && !loadImage(back, backImage)) {
        std::fprintf(stderr, "\r\nRawProcessorSim::encodePrn - ERROR: Unable to load back image: %s\n\n",
                     backImage);
        return false;
    }
    FileWriter writer(output);
    const auto processor = prepare(&writer);
    if (processor == nullptr) {
        return false;
    }
    BundlesContainer bundles;
    BufferBundleEncoder encoder(false);
    if (bundles.add(
            built(encoder, encoder.digest(BufferBundleEncoder::OPTIONS, options.data, options.size))) != 0 ||
        bundles.add(bitmapBundle(front)) != 0 ||
        (backImage != nullptr && bundles.add(bitmapBundle(back)) != 0)) {
        std::fputs("\r\nRawProcessorSim::encodePrn - ERROR: Unable to build a bundle\n\n", stderr);
        return false;
    }
    return run(bundles, processor.get(), writer);
}

bool RawProcessorSim::decodePrn(char* prnFile)
{
    std::unique_ptr<nuvprn::processor::raw::decoder::IRawDecoder> decoder(
        nuvprn::processor::raw::decoder::RawDecoderFactory::build(family_));
    if (decoder == nullptr) {
        return false;
    }
    switch (decoder->decodePrn(prnFile, nullptr)) {
    case 0:
        break;
    case 1:
        std::fprintf(stderr, "RawProcessorSim::decodePrn - ERROR: Unable to parse prn file: %s\n\n", prnFile);
        return false;
    case 2:
        std::fprintf(stderr, "\r\nRawProcessorSim::decodePrn - ERROR: Unable to open prn file: %s\n\n",
                     prnFile);
        return false;
    default:
        return false;
    }
    // The command text is that of the standard family's text commands; a
    // Montaro file carries its panels outside binary sections.
    if (family_ == nuvprn::processor::raw::PrinterFamily::STANDARD_FAMILY &&
        PrnDecoding::writeCommands(decoder.get(), prnFile, nullptr) != 0) {
        std::fprintf(stderr,
                     "\r\nRawProcessorSim::decodePrn - ERROR: Unable to write the command text of: %s\n\n",
                     prnFile);
        return false;
    }
    return true;
}
