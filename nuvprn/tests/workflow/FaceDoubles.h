#pragma once

// Test doubles and samples of the face supervisor tests: an output writer that
// records every write (and can take fewer bytes at a chosen write), a resource
// reader over bytes in memory, the CR80 sample designs of testing/samples and
// a capture of the processor's log.

#include "graphic/MediaDefinition.h"
#include "graphic/pixel/MonochromePixel.h"
#include "output/IGDataOutputBuilder.h"
#include "workflow/MonoDeviceSupervisor.h"
#include <nuvprn/datamanager/Data.h>
#include <nuvprn/input/IResourceReader.h>
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/option/GDataOptions.h>
#include <nuvprn/output/IOutputWriter.h>
#include <nuvprn/rectangle/StdLGRect.h>
#include <nuvprn/workflow/face/IFaceSupervisor.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nuvprn::test {

namespace raw = nuvprn::processor::raw;
using Bytes = std::vector<unsigned char>;

inline Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Records the writes in order; the write numbered `shortAt` (0 first) takes
// one byte less than asked.
class RecordingWriter : public raw::output::IOutputWriter
{
public:
    int flush(void*) override { return 0; }
    int write(void* context, void* data, unsigned length) override
    {
        contexts.push_back(context);
        const auto* begin = static_cast<const unsigned char*>(data);
        const bool cut = static_cast<int>(writes.size()) == shortAt;
        const unsigned taken = cut && length > 0 ? length - 1 : length;
        writes.emplace_back(begin, begin + taken);
        return static_cast<int>(taken);
    }
    int unwrite(void*, unsigned, unsigned) override { return 0; }
    bool setBufferSize(unsigned) override { return false; }
    unsigned getBufferSize() override { return 0; }
    unsigned getFilledBufferSize() override { return 0; }
    bool setWriter(nuvprn::writer::IWriter<unsigned char*>*) override { return false; }
    nuvprn::writer::IWriter<unsigned char*>* getWriter() override { return nullptr; }
    void resetBuffer(bool) override {}

    // Every byte taken, in order.
    Bytes all() const
    {
        Bytes out;
        for (const Bytes& w : writes) {
            out.insert(out.end(), w.begin(), w.end());
        }
        return out;
    }

    std::vector<Bytes> writes;
    std::vector<void*> contexts;
    int shortAt = -1;
};

// Answers each data type with its bytes (null and 0 for a type it has none
// of) and records the types asked for.
class MemoryReader : public raw::input::IResourceReader
{
public:
    unsigned char* read(raw::graphic::MediaDefinition*, raw::datamanager::Data::DataType type,
                        unsigned int* size) override
    {
        asked.push_back(type);
        auto it = data.find(type);
        if (it == data.end() || it->second.empty()) {
            *size = 0;
            return nullptr;
        }
        *size = static_cast<unsigned int>(it->second.size());
        return it->second.data();
    }

    std::map<raw::datamanager::Data::DataType, Bytes> data;
    std::vector<raw::datamanager::Data::DataType> asked;
};

inline Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The pixel rows of a sample BMP as the processor receives a face image:
// bottom-up rows padded to four bytes.
struct FaceImage
{
    Bytes pixels;
    unsigned width = 0;
    unsigned height = 0;
    int depth = 0;
};

inline unsigned le32(const Bytes& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<unsigned>(b[at + 3]) << 24;
}

inline FaceImage sampleImage(const std::string& name)
{
    const Bytes file = readFile(std::string(NUVPRN_SAMPLES_DIR) + "/" + name);
    FaceImage image;
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') {
        ADD_FAILURE() << name << " is not a bitmap";
        return image;
    }
    image.width = le32(file, 18);
    image.height = le32(file, 22);
    image.depth = file[28];
    const size_t offset = le32(file, 10);
    image.pixels.assign(file.begin() + static_cast<long>(offset), file.end());
    return image;
}

// A one-bit image of the sample: a clear bit where the design is dark.
inline FaceImage oneBitImage(const FaceImage& colour)
{
    FaceImage image;
    image.width = colour.width;
    image.height = colour.height;
    image.depth = 1;
    const unsigned stride = (colour.width * 3 + 3) / 4 * 4;
    const unsigned bitStride = (colour.width + 31) / 32 * 4;
    image.pixels.assign(static_cast<size_t>(bitStride) * colour.height, 0xFF);
    for (unsigned y = 0; y < colour.height; ++y) {
        for (unsigned x = 0; x < colour.width; ++x) {
            const unsigned char* p = &colour.pixels[y * stride + 3 * x];
            if (p[0] + p[1] + p[2] < 3 * 100) {
                image.pixels[y * bitStride + x / 8] &= static_cast<unsigned char>(~(0x80 >> (x % 8)));
            }
        }
    }
    return image;
}

// The bytes a panel's output builder gives, chunk by chunk, and their total.
// `sizeFirst` asks each chunk's size before the chunk, as the Montaro face does.
inline Bytes panelOutput(raw::workflow::MonoDeviceSupervisor* panel, unsigned* outputSize = nullptr,
                         bool sizeFirst = false)
{
    std::unique_ptr<raw::output::IGDataOutputBuilder> builder(panel->getIGDataOutputBuilder());
    Bytes out;
    if (builder == nullptr) {
        return out;
    }
    if (outputSize != nullptr) {
        *outputSize = builder->getOutputSize();
    }
    if (builder->getOutputSize() == 0) {
        return out;
    }
    do {
        unsigned size = sizeFirst ? builder->getSize() : 0;
        unsigned char* chunk = builder->getBuffer();
        size = sizeFirst ? size : builder->getSize();
        if (chunk != nullptr && size != 0) {
            out.insert(out.end(), chunk, chunk + size);
        }
    } while (builder->next());
    return out;
}

// A standard binary section around a panel's output; nothing for no output.
inline Bytes binarySection(const Bytes& output)
{
    if (output.empty()) {
        return output;
    }
    Bytes out = bytesOf("<BINARY Size=" + std::to_string(output.size()) + ">");
    out.insert(out.end(), output.begin(), output.end());
    const Bytes end = bytesOf("</BINARY>");
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

// The black dots of a panel (ink on a grey panel), over the positions the
// raster operations address.
inline int inkDots(raw::workflow::MonoDeviceSupervisor* panel)
{
    raw::graphic::pixel::MonochromePixel pixel;
    int count = 0;
    for (int x = 0; x < static_cast<int>(panel->getMedia()->width); ++x) {
        for (int y = 0; y < static_cast<int>(panel->getMedia()->height); ++y) {
            pixel.set(raw::graphic::pixel::PixelColor::WHITE);
            panel->getPixel(x, y, &pixel);
            count += pixel.isBlack() ? 1 : 0;
        }
    }
    return count;
}

// One face of a card, built by the face supervisor factory for the family,
// with its options (levels 126, 253, 200, a colour face, images resized to
// the card) and the head and tail its tests send.
template <class Face>
struct FaceCard
{
    using Keys = raw::option::NuvGdiOptions::Keys;

    FaceCard(raw::PrinterFamily::PrinterFamilyName family, unsigned dpi, unsigned cardWidth,
             unsigned cardHeight, std::initializer_list<std::pair<const Keys, int>> values, Bytes faceHead,
             Bytes faceTail)
        : head(std::move(faceHead)), tail(std::move(faceTail))
    {
        using K = raw::option::NuvGdiOptions;
        media.setResolution(dpi, dpi, cardWidth, cardHeight);
        options.setOption(K::STRICT_PAGE_SETUP, 28);
        options.setOption(K::THRESHOLD, 126);
        options.setOption(K::BLACK_LEVEL, 253);
        options.setOption(K::DARK_LEVEL, 200);
        options.setOption(K::FACE_COLOR_MODE, 12);
        for (const auto& [key, value] : values) {
            options.setOption(key, value);
        }
        face.reset(
            dynamic_cast<Face*>(raw::workflow::face::FaceSupervisorFactory::build(&options, &media, family)));
    }

    bool process(const FaceImage& image, raw::graphic::rectangle::StdLGRect* rectangles = nullptr)
    {
        Bytes pixels = image.pixels;
        return face->runGraphicalProcessing(pixels.data(), static_cast<unsigned>(pixels.size()), image.width,
                                            image.height, image.depth, rectangles, 0);
    }

    int send(RecordingWriter& writer)
    {
        Bytes h = head;
        Bytes t = tail;
        return face->sendFace(&writer, &writer, h.data(), static_cast<int>(h.size()), t.data(),
                              static_cast<int>(t.size()));
    }

    int option(Keys key) { return options.getOption(key); }

    // A one-bit bitmap of the card (a clear bit is a dark dot): `rows` dark
    // rows, the others light.
    Bytes oneBitCard(unsigned rows) const
    {
        const unsigned stride = (media.width + 31) / 32 * 4;
        Bytes bits(static_cast<size_t>(stride) * media.height, 0xFF);
        std::fill_n(bits.begin(), static_cast<size_t>(stride) * std::min(rows, media.height), 0x00);
        return bits;
    }

    raw::graphic::MediaDefinition media;
    raw::option::GDataOptions options;
    std::unique_ptr<Face> face;
    Bytes head;
    Bytes tail;
};

// The processor's log lines of the level and above written while it lives.
class LogCapture
{
public:
    explicit LogCapture(nuvprn::log::LogType level = nuvprn::log::DEBUG)
    {
        nuvprn::log::InternalLog::enable();
        nuvprn::log::InternalLog::setLogLevel(level);
        testing::internal::CaptureStderr();
    }
    ~LogCapture()
    {
        if (!taken_) {
            testing::internal::GetCapturedStderr();
        }
        nuvprn::log::InternalLog::setLogLevel(nuvprn::log::DEBUG);
        nuvprn::log::InternalLog::disable();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string text()
    {
        taken_ = true;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool taken_ = false;
};

} // namespace nuvprn::test
