// Every sample card of testing/samples, in both families, simplex and duplex
// (a case each):
// encoded by the raw processor into a print file whose SHA-256 digest is the
// one stored in testing/samples/prn-goldens.txt (time stamps set to 0), then
// decoded back into panel
// bitmaps that show the sample upright: the darkness of every block of the
// decoded face matches the sample's within the halftoning and resizing the
// encoder applies. With NUVPRN_REFRESH_GOLDENS=1 the test writes the digests
// instead (scripts/refresh-goldens).

#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/decoder/RawDecoder.h>
#include <nuvprn/processor/JobProcessorFactory.h>
#include <nuvprn/writer/IWriter.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <Poco/DigestEngine.h>
#include <Poco/SHA2Engine.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using nuvprn::processor::raw::PrinterFamily;
namespace fs = std::filesystem;

// Encodes sample cards into print files, compares the bytes by digest and checks that the decoder
// gives the picture back. encode() drives a job processor with option and bitmap bundles while
// MemoryWriter collects what it writes; the test hashes that output and stores or compares the
// digest. The same bytes then go through RawDecoder, and darkness() followed by blocks() reduces
// sample and decoded face to grids that compare whatever their resolution. kFamilies supplies the
// settings, file suffix and resolution for a case, and the digest file is the state that separate
// cases share.
const std::string kSamples = NUVPRN_SAMPLES_DIR;
const std::string kGoldens = kSamples + "/prn-goldens.txt";

// Puts the value together byte by byte, so neither the host's byte order nor alignment matters.
// The unsigned casts keep bytes from 0x80 up from being sign-extended, and the top byte is widened
// first so that its shift stays out of an int's sign bit. Bytes 36 00 00 00 (hex) give 54. The
// caller ensures that at + 3 lies inside the string.
std::uint32_t le32(const std::string& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
           static_cast<unsigned char>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// The darkness (0 white to 1 black) of every pixel of a 24- or 1-bit BMP,
// rows from the top.
struct Darkness
{
    unsigned width = 0;
    unsigned height = 0;
    // Row by row, width * height entries. Empty means that darkness() could not read the file,
    // which the test checks before it compares.
    std::vector<float> values;
    float at(unsigned x, unsigned y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};

Darkness darkness(const std::string& file)
{
    Darkness image;
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the header fields read
    // below lie inside the string.
    if (file.size() < 54 || file.compare(0, 2, "BM") != 0) {
        return image;
    }
    image.width = le32(file, 18);
    image.height = le32(file, 22);
    const unsigned bits = static_cast<unsigned char>(file[28]);
    const std::size_t offset = le32(file, 10);
    // BMP rows are padded to a multiple of 4 bytes: 1016 pixels take 3048 bytes at 24 bits and 128
    // bytes at 1 bit.
    const std::size_t stride = (static_cast<std::size_t>(image.width) * bits + 31) / 32 * 4;
    // The pixel loops index the file without further checks and rely on this one: the last stored
    // row has to end inside the file.
    if ((bits != 24 && bits != 1) || offset + stride * image.height > file.size()) {
        return Darkness{};
    }
    image.values.resize(static_cast<std::size_t>(image.width) * image.height);
    for (unsigned y = 0; y < image.height; ++y) {
        // BMP stores the bottom row first. With 648 rows, y = 0 reads stored row 647, which puts
        // the top of the picture first in values.
        const std::size_t row = offset + (image.height - 1 - y) * stride;
        for (unsigned x = 0; x < image.width; ++x) {
            float value = 0;
            if (bits == 24) {
                const std::size_t p = row + 3 * x;
                // The mean of the three channels, inverted: white sums to 765 and gives 0, black
                // gives 1, and a pure red pixel gives 1 - 255 / 765, about 0.67.
                value =
                    1.0f - (static_cast<unsigned char>(file[p]) + static_cast<unsigned char>(file[p + 1]) +
                            static_cast<unsigned char>(file[p + 2])) /
                               (3.0f * 255.0f);
            } else {
                // The leftmost pixel sits in the top bit: pixel 10 is in byte 1 under mask 0x20. A
                // set bit counts as white; the palette is not consulted.
                value =
                    (static_cast<unsigned char>(file[row + x / 8]) & (0x80 >> (x % 8))) != 0 ? 0.0f : 1.0f;
            }
            image.values[static_cast<std::size_t>(y) * image.width + x] = value;
        }
    }
    return image;
}

// The mean darkness of a grid of blocks over the whole image, so that images
// of other sizes compare.
std::vector<float> blocks(const Darkness& image, unsigned columns, unsigned rows)
{
    std::vector<float> sums(static_cast<std::size_t>(columns) * rows, 0.0f);
    std::vector<unsigned> counts(sums.size(), 0);
    for (unsigned y = 0; y < image.height; ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            // Integer scaling assigns a pixel to its block without needing a size that divides
            // evenly. With 648 rows and 5 blocks, y = 129 falls in block row 0 (645 / 648) and y =
            // 130 in block row 1 (650 / 648).
            const std::size_t block =
                static_cast<std::size_t>(y * rows / image.height) * columns + x * columns / image.width;
            sums[block] += image.at(x, y);
            ++counts[block];
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // A block that received no pixel counts as white instead of dividing by zero. An
        // unreadable image therefore looks like a blank card here, so callers test values for
        // emptiness first.
        sums[i] = counts[i] > 0 ? sums[i] / static_cast<float>(counts[i]) : 0.0f;
    }
    return sums;
}

// Takes the maximum rather than the mean, so a single misplaced block is enough to exceed the
// limit. Both grids must have the same layout; entries beyond the shorter one are ignored.
float largestDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    float largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    }
    return largest;
}

// Appends whatever the processor sends and reports each write as complete, so the job never meets
// a short write. The processor gets a bare pointer to it, so the writer has to outlive the
// processor.
class MemoryWriter : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    int Write(unsigned char* data, unsigned length, unsigned* written) override
    {
        bytes.append(reinterpret_cast<const char*>(data), length);
        *written = length;
        return 0;
    }
    std::string bytes;
};

// Moves the buffer that digest() left in the encoder into a Bundle that owns it, or returns null
// when digest() failed. Callers pass the digest() call as the second argument, so it has run by
// the time the body reads encoder.buffer.
std::unique_ptr<nuvprn::bundle::Bundle> bundle(nuvprn::bundle::BufferBundleEncoder& encoder, bool built)
{
    if (!built) {
        return nullptr;
    }
    auto made = std::make_unique<nuvprn::bundle::Bundle>(encoder.buffer, encoder.length,
                                                         nuvprn::bundle::Bundle::OWNED);
    // Ownership has passed to the bundle. Clearing the encoder's fields leaves one owner and lets
    // encode() use the same encoder for the next digest.
    encoder.buffer = nullptr;
    encoder.length = 0;
    return made;
}

// Writes key and value each followed by a zero byte, so {"PaperSize", "MONTAROCR80"} takes 10 + 12
// = 22 bytes. The zeros are appended as characters; as string literals they would vanish. Nothing
// marks the end of the list, so the length has to travel with it.
std::string optionsPayload(const std::vector<std::pair<std::string, std::string>>& settings)
{
    std::string payload;
    for (const auto& [key, value] : settings) {
        payload += key + '\0' + value + '\0';
    }
    return payload;
}

// The print file of a job: the options, then each face image as a BITMAP of
// the BMP file's own rows.
std::string encode(PrinterFamily::PrinterFamilyName family,
                   const std::vector<std::pair<std::string, std::string>>& settings,
                   const std::vector<std::string>& faces)
{
    // Declared before the processor, because locals are destroyed in reverse order and the
    // processor keeps using the writer until it goes.
    MemoryWriter writer;
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor(nuvprn::processor::JobProcessorFactory::build(
        nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR, family));
    if (processor == nullptr || processor->initialize(&writer) != 0) {
        // The empty string stands for any refusal along the way; the test asserts on it.
        return std::string();
    }
    std::string options = optionsPayload(settings);
    nuvprn::bundle::BufferBundleEncoder encoder(false);
    const auto optionBundle = bundle(encoder, encoder.digest(nuvprn::bundle::BufferBundleEncoder::OPTIONS,
                                                             reinterpret_cast<unsigned char*>(options.data()),
                                                             static_cast<unsigned>(options.size())));
    if (optionBundle == nullptr || processor->setOptions(optionBundle.get()) != 0) {
        return std::string();
    }
    // Keeps the image bundles alive until after processor.reset() below, since setBitmap() is
    // handed a bare pointer.
    std::vector<std::unique_ptr<nuvprn::bundle::Bundle>> images;
    for (const std::string& file : faces) {
        // The pixel rows start at the offset stored at byte 10 and keep the file's order and
        // padding. Width and height go separately, and the depth is given as 24, so a sample has
        // to be a 24-bit BMP.
        std::string pixels = file.substr(le32(file, 10));
        images.push_back(bundle(encoder, encoder.digest(nuvprn::bundle::BufferBundleEncoder::BITMAP,
                                                        reinterpret_cast<unsigned char*>(pixels.data()),
                                                        static_cast<unsigned>(pixels.size()), le32(file, 18),
                                                        le32(file, 22), 24)));
        // Each face needs its bitmap set before processNewFace(), and the options have been set
        // once before the first face.
        if (images.back() == nullptr || processor->setBitmap(images.back().get()) != 0 ||
            processor->processNewFace() != 0) {
            return std::string();
        }
    }
    // Destroyed before the bytes are returned, so that anything the processor writes while
    // shutting down is part of the print file.
    processor.reset();
    return writer.bytes;
}

// The print file with the seconds of its "Ppws;" session commands set to 0:
// the document supervisor stamps the job with the time of day.
std::string withoutTimeStamps(std::string bytes)
{
    const std::string command = "\x1BPpws;";
    // The search resumes one byte after the last match. The replacement changes nothing before
    // that point, so the loop moves forward and ends.
    for (std::size_t at = bytes.find(command); at != std::string::npos; at = bytes.find(command, at + 1)) {
        const std::size_t digits = at + command.size();
        const std::size_t end = bytes.find_first_not_of("0123456789", digits);
        // Swaps the whole run of digits for a single 0, so "1234567" and "89" both become "0" and
        // the length of the number cannot affect the digest. A run that reaches the end of the
        // data is handled by the npos case.
        bytes.replace(digits, (end == std::string::npos ? bytes.size() : end) - digits, "0");
    }
    return bytes;
}

std::string sha256(const std::string& bytes)
{
    Poco::SHA2Engine engine(Poco::SHA2Engine::SHA_256);
    engine.update(bytes.data(), static_cast<unsigned>(bytes.size()));
    return Poco::DigestEngine::digestToHex(engine.digest());
}

// Reads pairs separated by white space, so a sample name must not contain a space. A missing file
// gives an empty map: a comparing run then fails with the hint to refresh, and a refresh starts
// from nothing.
std::map<std::string, std::string> readGoldens()
{
    std::map<std::string, std::string> goldens;
    std::ifstream in(kGoldens);
    std::string name;
    std::string digest;
    while (in >> name >> digest) {
        goldens[name] = digest;
    }
    return goldens;
}

struct Family
{
    const char* name;
    PrinterFamily::PrinterFamilyName family;
    std::vector<std::pair<std::string, std::string>> simplex;
    std::vector<std::pair<std::string, std::string>> duplex;
    // The decoded bitmap of the back face of a duplex card.
    const char* back;
    // The resolution fields of the decoded bitmaps, in pixels per metre.
    std::uint32_t pixelsPerMetre;
};

const Family kFamilies[] = {
    {"nuv",
     PrinterFamily::STANDARD_FAMILY,
     {{"GRibbonType", "RC_YMCKO"}},
     {{"GRibbonType", "RC_YMCKOK"}, {"GDuplexMode", "DUPLEX_CM"}},
     "_2_black.bmp",
     11811}, // 300 dpi
    // The retransfer printers print both faces through the colour panels.
    {"mtar",
     PrinterFamily::MONTARO_FAMILY,
     {{"PaperSize", "MONTAROCR80"}},
     {{"PaperSize", "MONTAROCR80"}, {"GDuplexMode", "DUPLEX_CM"}},
     "_2_All.bmp",
     23622}, // 600 dpi
};

// A refresh replaces the digests of one family and side and keeps the
// others, so that each case can write its own; the file is replaced whole.
void refreshGoldens(const std::string& prefix, const std::map<std::string, std::string>& digests)
{
    // Read again here rather than passed in, so that the map starts from the file's present
    // contents.
    std::map<std::string, std::string> goldens = readGoldens();
    // The prefix includes the side, so "nuv-simplex-" leaves "nuv-duplex-" entries alone. Digests
    // of samples that have since been removed go too.
    std::erase_if(goldens, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    goldens.insert(digests.begin(), digests.end());
    const std::string written = kGoldens + ".new";
    {
        // The inner block closes the stream before the rename.
        std::ofstream outFile(written, std::ios::trunc);
        for (const auto& [name, digest] : goldens) {
            outFile << name << ' ' << digest << '\n';
        }
        // On a failed write the assertion returns from this function before the rename, so the
        // stored digests stay as they were.
        ASSERT_TRUE(outFile.flush()) << "cannot write " << written;
    }
    fs::rename(written, kGoldens);
}

// One family and one side per case, so that the cases run side by side.
class PrintFileRoundTripTest : public testing::TestWithParam<std::tuple<std::size_t, bool>>
{
};

// The decoding checks run in a refresh as well; just the digest comparison is skipped then.
TEST_P(PrintFileRoundTripTest, EverySampleMatchesItsDigestAndDecodesUpright)
{
    const Family& family = kFamilies[std::get<0>(GetParam())];
    const bool duplex = std::get<1>(GetParam());
    const std::string prefix = std::string(family.name) + (duplex ? "-duplex-" : "-simplex-");
    nuvtest::TestRoot root("nuvprn-round-trip");
    // The variable's presence decides; its value is not looked at.
    const bool refresh = std::getenv("NUVPRN_REFRESH_GOLDENS") != nullptr;
    const std::map<std::string, std::string> goldens = readGoldens();
    std::map<std::string, std::string> digests;
    std::vector<std::string> samples;
    for (const auto& entry : fs::directory_iterator(kSamples)) {
        if (entry.path().extension() == ".bmp") {
            samples.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified, so sorting keeps the order of samples and failures the same
    // from run to run.
    std::sort(samples.begin(), samples.end());
    // Keeps a wrong or nearly empty samples directory from passing with little or nothing checked.
    ASSERT_GE(samples.size(), 6u);
    for (const std::string& sample : samples) {
        const std::string name = prefix + sample;
        SCOPED_TRACE(name);
        const std::string image = nuvtest::readFile(kSamples + "/" + sample + ".bmp");
        // A duplex card carries the same sample on both faces, so one expected grid serves for
        // front and back.
        const std::vector<std::string> faces =
            duplex ? std::vector<std::string>{image, image} : std::vector<std::string>{image};
        const std::string file = encode(family.family, duplex ? family.duplex : family.simplex, faces);
        ASSERT_FALSE(file.empty()) << "the job was refused";
        // Just the hashed copy has its time stamps cleared; the decoder below gets the bytes as
        // encoded.
        digests[name] = sha256(withoutTimeStamps(file));
        if (!refresh) {
            const auto golden = goldens.find(name);
            ASSERT_NE(golden, goldens.end()) << "no golden digest: run scripts/refresh-goldens";
            // Does not stop the case, so a changed digest still shows whether the file decodes to
            // the right picture.
            EXPECT_EQ(digests[name], golden->second);
        }

        const std::string prn = root.base() + "/" + name + ".prn";
        nuvtest::writeFile(prn, file);
        const std::string out = root.base() + "/" + name;
        nuvprn::processor::raw::decoder::RawDecoder decoder(family.family);
        ASSERT_EQ(decoder.decodePrn(prn.c_str(), out.c_str()), 0);
        // 40 blocks; on a face of 1016 by 648 pixels each averages about 127 by 130 pixels, which
        // evens out halftone dots but still reveals a turned or mirrored picture.
        const std::vector<float> expected = blocks(darkness(image), 8, 5);
        const std::string frontFile = nuvtest::readFile(out + "/" + name + "_1_All.bmp");
        const Darkness front = darkness(frontFile);
        ASSERT_FALSE(front.values.empty());
        // Bytes 38 and 42 of a BMP hold the horizontal and vertical pixels per metre.
        EXPECT_EQ(le32(frontFile, 38), family.pixelsPerMetre) << "horizontal resolution";
        EXPECT_EQ(le32(frontFile, 42), family.pixelsPerMetre) << "vertical resolution";
        EXPECT_LT(largestDifference(blocks(front, 8, 5), expected), 0.2f) << "front as it went in";
        if (duplex) {
            // The suffix differs by family because the back may come from the black panel alone;
            // its limit below is a little wider than the front's.
            const Darkness back = darkness(nuvtest::readFile(out + "/" + name + family.back));
            ASSERT_FALSE(back.values.empty());
            EXPECT_LT(largestDifference(blocks(back, 8, 5), expected), 0.25f) << "back as it went in";
        }
        // Cleared after each sample, so the output of a long run does not pile up.
        fs::remove_all(out);
        fs::remove(prn);
    }
    // An ASSERT that fails in the loop returns before this point, so a sample that cannot be
    // encoded or decoded leaves the stored digests untouched.
    if (refresh) {
        refreshGoldens(prefix, digests);
    }
}

// Two families times two sides give four cases. The range excludes its end, so a new entry in
// kFamilies is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(BothFamiliesSimplexAndDuplex, PrintFileRoundTripTest,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(kFamilies)),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<std::size_t, bool>>& info) {
                             // GoogleTest does not accept hyphens in these names, so the case is
                             // "mtarDuplex" where the digest prefix is "mtar-duplex-".
                             return std::string(kFamilies[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "Duplex" : "Simplex");
                         });

} // namespace
