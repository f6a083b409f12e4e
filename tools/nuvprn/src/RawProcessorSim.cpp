/*
 * Drives the print-data processor and decoder on files and reports each failure with its reason.
 * Both encodes load and check their input files first, then have prepare() open the writer and
 * initialise a processor on it, gather the input as bundles, and pass all of it to run(), which
 * feeds the processor, ends the document and commits the output. The order of declarations
 * matters: the writer comes before the processor that writes into it, so it is destroyed after it.
 * A decode uses no writer here; it judges the decoder's result code and the number of faces found.
 */
#include "RawProcessorSim.h"

#include "BufferBundleWrapper.h"
#include "BundlesContainer.h"
#include "FileWriter.h"
#include "Util.h"

#include <nuvcore/util/bmp/BmpReader.h>
#include <nuvprn/PrnDecoding.h>
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/decoder/RawDecoder.h>
#include <nuvprn/decoder/RawDecoderFactory.h>
#include <nuvprn/input/AbstractCR80BmpParser.h>
#include <nuvprn/processor/JobProcessorFactory.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using nuvprn::bundle::BufferBundleEncoder;
using nuvprn::bundle::Bundle;

namespace {

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Holds the bytes that Util::loadBinaryFile allocated and gives them back to the same allocator.
// It is passed by reference, since two copies would free the same data twice.
struct Buffer
{
    ~Buffer() { nuvprn::alloc::Allocator::dealloc(data); }
    unsigned char* data = nullptr;
    unsigned int size = 0;
};

// Reads a whole input file; false after the message when it cannot be
// opened or read, or after `empty` when it holds nothing to process (no
// print file can come of it).
bool load(const char* path, bool binary, const char* cannotOpen, const char* empty, Buffer& buffer)
{
    File file(std::fopen(path, "rb"));
    if (file == nullptr) {
        // Both message texts are used as printf formats, so each must hold exactly one %s, for the
        // path.
        std::fprintf(stderr, cannotOpen, path);
        return false;
    }
    // No message here, as loadBinaryFile has already written its own.
    if (!Util::loadBinaryFile(file.get(), &buffer.data, &buffer.size, binary)) {
        return false;
    }
    // Also reached by an options file of nothing but spaces and CRs, which the text conversion
    // reduces to zero bytes.
    if (buffer.size == 0) {
        std::fprintf(stderr, empty, path);
        return false;
    }
    return true;
}

// A new OWNED bundle of one record built by the processor's encoder.
Bundle* built(BufferBundleEncoder& encoder, bool digested)
{
    if (!digested || encoder.buffer == nullptr) {
        return nullptr;
    }
    auto* bundle = new Bundle(encoder.buffer, encoder.length, Bundle::OWNED);
    // The bundle owns the buffer from here on, so the encoder lets go of it; otherwise two objects
    // would hold the same memory. This also leaves the encoder without a stale result.
    encoder.buffer = nullptr;
    encoder.length = 0;
    return bundle;
}

// A BITMAP bundle of a 24- or 1-bit image: its size and depth, then its rows
// as the file stores them.
Bundle* bitmapBundle(nuvcore::util::bmp::BmpReader& image)
{
    BufferBundleEncoder encoder(false);
    // digest is an argument of built, so it has finished before built looks at encoder.buffer. The
    // local encoder can then go, as its buffer has moved to the bundle.
    return built(encoder, encoder.digest(BufferBundleEncoder::BITMAP, image.raster, image.imageSize,
                                         static_cast<unsigned>(image.width),
                                         static_cast<unsigned>(image.height), image.bitsPerPixel));
}

std::uint32_t le32(const unsigned char* at)
{
    // Each byte is widened before its shift, because a byte of 128 or more shifted by 24 would not
    // fit a signed int. The bytes 20 4E 00 00 (hex) give 32 + 78 * 256 = 20000.
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Why the image cannot be taken, read from its header before any pixel is
// read or allocated; empty when it can.
std::string imageHeaderProblem(const char* path)
{
    File file(std::fopen(path, "rb"));
    if (file == nullptr) {
        return std::strerror(errno);
    }
    unsigned char header[nuvcore::util::bmp::BmpReader::kHeaderSize];
    // A file too short for the header gets the same answer as one without the BM mark. The fields
    // read below reach up to byte 33.
    if (std::fread(header, 1, sizeof(header), file.get()) != sizeof(header) || header[0] != 'B' ||
        header[1] != 'M') {
        return "not a BMP file";
    }
    const auto width = static_cast<std::int32_t>(le32(header + 18));
    // The signed cast brings out a negative height, the BMP mark of rows stored from the top: FC
    // FF FF FF (hex) becomes -4.
    const auto height = static_cast<std::int32_t>(le32(header + 22));
    const unsigned bits = header[28] | header[29] << 8;
    const std::uint32_t compression = le32(header + 30);
    constexpr long long kMaxSide = nuvprn::processor::raw::input::AbstractCR80BmpParser::kMaxSide;
    // The first test that fails gives the message, so a compressed 8-bit image is reported as
    // compressed and not for its depth.
    if (compression != 0) {
        return "compressed BMP (compression " + std::to_string(compression) +
               ") not supported: uncompressed 24- or 1-bit images only";
    }
    if (bits != 24 && bits != 1) {
        return std::to_string(bits) + "-bit BMP not supported: 24- or 1-bit images only";
    }
    if (height < 0) {
        return "top-down BMP (negative height) not supported: bottom-up rows only";
    }
    if (width <= 0 || height == 0) {
        return "the image has no pixels";
    }
    // Both sides are positive here. The limit is checked on each side, not on the area, so 20000 x
    // 20000 is refused from the header alone and no memory is taken for its pixels.
    if (width > kMaxSide || height > kMaxSide) {
        return "image too large: " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, at most " + std::to_string(kMaxSide) + " on each side";
    }
    return {};
}

// Loads a 24- or 1-bit image; false after the message (`cannotLoad`, with
// the path and the reason) when it cannot be taken.
bool loadImage(nuvcore::util::bmp::BmpReader& image, const char* path, const char* cannotLoad)
{
    std::string problem = imageHeaderProblem(path);
    // load runs only after the header has passed, which is why its failure is put down to missing
    // pixel data.
    if (problem.empty() && (!image.load(path) || image.raster == nullptr)) {
        problem = "the file is shorter than its pixel data";
    }
    if (!problem.empty()) {
        // The format takes two strings, the path and then the reason.
        std::fprintf(stderr, cannotLoad, path, problem.c_str());
        return false;
    }
    return true;
}

// Hands the bundles to the processor and ends its document; the print file
// stands at the output only when all of them were taken and it holds print
// data (`nothingWritten` says why it would not).
bool run(BundlesContainer& bundles, std::unique_ptr<nuvprn::processor::IJobProcessor>& processor,
         FileWriter& writer, const char* output, const char* nothingWritten)
{
    // The index of the refused bundle, set by wrap and counted from 0; the message adds 1, so
    // index 0 reads "bundle 1".
    std::size_t failedAt = 0;
    const int result = BufferBundleWrapper::wrap(bundles.getBundles(), processor.get(), &failedAt);
    if (result != 0) {
        // The index is checked against the list, so an index past its end gives type 0 in the
        // message instead of an access out of range.
        const Bundle* refused =
            failedAt < bundles.getBundles()->size() ? bundles.getBundles()->at(failedAt) : nullptr;
        std::fprintf(stderr,
                     "\r\nRawProcessorSim::encodePrn - ERROR: The processor refused bundle %zu (type %u): "
                     "result %d%s%s\n\n",
                     failedAt + 1, refused != nullptr ? refused->getType() : 0u, result,
                     writer.error().empty() ? "" : ", output file: ", writer.error().c_str());
        return false;
    }
    // The processor writes the end of the document when it goes.
    processor.reset();
    // Must follow the reset, as the end of the document may be the first data to reach the writer.
    // This test comes before commit so that the message can carry the caller's reason and not the
    // writer's general one.
    if (!writer.wroteAny()) {
        std::fprintf(stderr, "\r\nRawProcessorSim::encodePrn - ERROR: Nothing written to %s: %s\n\n", output,
                     nothingWritten);
        return false;
    }
    if (!writer.commit()) {
        std::fprintf(stderr,
                     "\r\nRawProcessorSim::encodePrn - ERROR: Unable to write the output file %s: %s\n\n",
                     output, writer.error().c_str());
        return false;
    }
    return true;
}

constexpr const char* kWaitsForBack =
    "the options ask for a back side and no back image was given, so no card was printed";

} // namespace

RawProcessorSim::RawProcessorSim(nuvprn::processor::raw::PrinterFamily::PrinterFamilyName family)
    : family_(family)
{
}

void RawProcessorSim::setDefaultOptions(char* defaultOptionsFile)
{
    // Messages about default options go to standard output and the run goes on, as a job can be
    // encoded without them.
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
    // Read as binary, so spaces and line ends stay as they are, unlike in the job's options file.
    // An empty file gives null data and leaves the earlier defaults in place.
    if (Util::loadBinaryFile(file.get(), &buffer.data, &buffer.size, true) && buffer.data != nullptr) {
        defaultOptions_.assign(reinterpret_cast<const char*>(buffer.data), buffer.size);
    }
}

std::unique_ptr<nuvprn::processor::IJobProcessor> RawProcessorSim::prepare(FileWriter* writer,
                                                                           const char* output)
{
    // Opened before the processor exists, because initialize is given the writer. When a later
    // step fails the caller's writer is still uncommitted, and its destructor removes the
    // temporary file.
    if (!writer->open()) {
        std::fprintf(stderr,
                     "\r\nRawProcessorSim::encodePrn - ERROR: Unable to create the output file %s: %s\n\n",
                     output, writer->error().c_str());
        return nullptr;
    }
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor(nuvprn::processor::JobProcessorFactory::build(
        nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR, family_));
    if (processor == nullptr || processor->initialize(writer) != 0) {
        std::fputs(
            "\r\nRawProcessorSim::encodePrn - ERROR: Unable to create or initialize a RawProcessor\n\n",
            stderr);
        return nullptr;
    }
    if (!defaultOptions_.empty()) {
        // The processor gets the address of the member, so this object has to outlive it; both
        // encodes destroy their processor before they return.
        processor->setDefaultOptions(&defaultOptions_);
    }
    return processor;
}

bool RawProcessorSim::encodePrn(char* bundleFile, char* output)
{
    Buffer data;
    if (!load(bundleFile, true, "\r\nRawProcessorSim::encodePrn - ERROR: Unable to open bundle file: %s\n\n",
              "\r\nRawProcessorSim::encodePrn - ERROR: No bundle data to process in %s\n\n", data)) {
        return false;
    }
    // Declared before the processor, so it is destroyed after it: on an early return the processor
    // can still write the end of its document before the temporary file is removed.
    FileWriter writer(output);
    auto processor = prepare(&writer, output);
    if (processor == nullptr) {
        return false;
    }
    BundlesContainer bundles;
    // This overload returns true on success, while the one that takes a Bundle pointer returns 0.
    if (!bundles.add(data.data, data.size)) {
        std::fputs("\r\nRawProcessorSim::encodePrn - ERROR: Invalid bundle data\n\n", stderr);
        return false;
    }
    // Looked up only to choose the reason run gives when nothing is written: without a BITMAP
    // bundle there was no face to print, with one the back face is what is missing.
    bool faces = false;
    for (const Bundle* bundle : *bundles.getBundles()) {
        faces = faces || bundle->getType() == BufferBundleEncoder::BITMAP;
    }
    return run(bundles, processor, writer, output,
               faces ? "the options ask for a back side and the bundle data gives no back face, so no card "
                       "was printed"
                     : "the bundle data holds no face image (BITMAP bundle)");
}

bool RawProcessorSim::encodePrn(char* optionsFile, char* output, char* frontImage, char* backImage)
{
    Buffer options;
    if (!load(optionsFile, false,
              "\r\nRawProcessorSim::encodePrn - ERROR: Unable to open options file: %s\n\n",
              "\r\nRawProcessorSim::encodePrn - ERROR: No options to process in %s\n\n", options)) {
        return false;
    }
    // The images are loaded before the writer opens, so a bad image fails without a temporary file
    // ever being made.
    nuvcore::util::bmp::BmpReader front;
    if (!loadImage(front, frontImage != nullptr ? frontImage : "",
                   "\r\nRawProcessorSim::encodePrn - ERROR : Unable to load front image: %s (%s)\n\n")) {
        return false;
    }
    nuvcore::util::bmp::BmpReader back;
    if (backImage != nullptr &&
        !loadImage(back, backImage,
                   "\r\nRawProcessorSim::encodePrn - ERROR: Unable to load back image: %s (%s)\n\n")) {
        return false;
    }
    FileWriter writer(output);
    auto processor = prepare(&writer, output);
    if (processor == nullptr) {
        return false;
    }
    BundlesContainer bundles;
    BufferBundleEncoder encoder(false);
    // The options go in first, then the front, then the back. The || stops at the first failure,
    // so no later bundle is built after one that could not be added.
    if (bundles.add(
            built(encoder, encoder.digest(BufferBundleEncoder::OPTIONS, options.data, options.size))) != 0 ||
        bundles.add(bitmapBundle(front)) != 0 ||
        (backImage != nullptr && bundles.add(bitmapBundle(back)) != 0)) {
        std::fputs("\r\nRawProcessorSim::encodePrn - ERROR: Unable to build a bundle\n\n", stderr);
        return false;
    }
    // The reason is shown only if nothing was written; a one-sided job without a back image
    // succeeds and never uses it.
    return run(bundles, processor, writer, output,
               backImage == nullptr ? kWaitsForBack : "the processor produced no print data");
}

bool RawProcessorSim::decodePrn(char* prnFile)
{
    std::unique_ptr<nuvprn::processor::raw::decoder::IRawDecoder> decoder(
        nuvprn::processor::raw::decoder::RawDecoderFactory::build(family_));
    if (decoder == nullptr) {
        std::fputs("\r\nRawProcessorSim::decodePrn - ERROR: Unable to create a decoder\n\n", stderr);
        return false;
    }
    const int result = decoder->decodePrn(prnFile, nullptr);
    // Code 1 means the content could not be parsed, 2 that the file could not be opened; other
    // codes are shown as a number.
    switch (result) {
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
        std::fprintf(stderr, "\r\nRawProcessorSim::decodePrn - ERROR: Unable to decode prn file: %s (%d)\n\n",
                     prnFile, result);
        return false;
    }
    const auto* raw = dynamic_cast<const nuvprn::processor::raw::decoder::RawDecoder*>(decoder.get());
    // A file of another kind can decode with result 0 and simply yield no face, so the count is
    // checked as well. The cast gives null for a decoder of another class, and the check is then
    // skipped.
    if (raw != nullptr && raw->getDecodedFaces() == 0) {
        struct stat info = {};
        // Separates an empty file from one of the wrong kind; if stat fails, the message about the
        // family is used.
        const bool empty = ::stat(prnFile, &info) == 0 && info.st_size == 0;
        const bool montaro = family_ == nuvprn::processor::raw::PrinterFamily::MONTARO_FAMILY;
        std::fprintf(stderr,
                     "\r\nRawProcessorSim::decodePrn - ERROR: No panel found in prn file: %s (%s)\n\n",
                     prnFile,
                     empty     ? "the file is empty"
                     : montaro ? "not a print file of the Montaro family (-mtar)"
                               : "not a print file of the standard family (-nuv)");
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
