#pragma once

// Shared pieces of the print session tests: bitmaps made in memory and a
// processor that writes a ready-made print stream.

#include <nuvprn/processor/IJobProcessor.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace printtest {

inline void put32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A bitmap file of width × height at `bits` bits per pixel, every pixel byte
// `fill`.
inline std::vector<unsigned char> bitmap(int width, int height, int bits, unsigned char fill = 0x7F)
{
    const int row = ((width * bits + 31) / 32) * 4;
    std::vector<unsigned char> file(54 + static_cast<std::size_t>(row) * height, fill);
    std::fill(file.begin(), file.begin() + 54, 0);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<std::uint32_t>(file.size()));
    put32(file, 10, 54);
    put32(file, 14, 40);
    put32(file, 18, static_cast<std::uint32_t>(width));
    put32(file, 22, static_cast<std::uint32_t>(height));
    file[26] = 1;
    file[28] = static_cast<unsigned char>(bits);
    put32(file, 34, static_cast<std::uint32_t>(row * height));
    return file;
}

// The library's raw form: a 12-byte header, then rows padded to 4 bytes.
inline std::vector<unsigned char> raw(std::uint32_t width, std::uint32_t height, std::uint32_t bits)
{
    const std::uint32_t row = ((width * bits + 31) / 32) * 4;
    std::vector<unsigned char> image(12 + static_cast<std::size_t>(row) * height, 0x5A);
    put32(image, 0, width);
    put32(image, 4, height);
    put32(image, 8, bits);
    return image;
}

// Writes a ready-made print stream for the job's first face.
class StreamProcessor : public nuvprn::processor::IJobProcessor
{
public:
    explicit StreamProcessor(std::string stream) : stream_(std::move(stream)) {}
    int initialize(nuvprn::writer::IWriter<unsigned char*>* writer) override
    {
        writer_ = writer;
        return 0;
    }
    int processNewFace() override
    {
        if (stream_.empty())
            return 0;
        unsigned written = 0;
        const int rc = writer_->Write(reinterpret_cast<unsigned char*>(stream_.data()),
                                      static_cast<unsigned>(stream_.size()), &written);
        stream_.clear();
        return rc;
    }
    int setOptions(nuvprn::bundle::Bundle*) override { return 0; }
    int setDefaultOptions(std::string*) override { return 0; }
    int setBitmap(nuvprn::bundle::Bundle*) override { return 0; }
    int setOverlay(nuvprn::bundle::Bundle*) override { return 0; }
    int setBlack(nuvprn::bundle::Bundle*) override { return 0; }
    int setSilver(nuvprn::bundle::Bundle*) override { return 0; }
    int setUv(nuvprn::bundle::Bundle*) override { return 0; }
    int addMagneticData(nuvprn::bundle::Bundle*) override { return 0; }
    int addPassthroughData(nuvprn::bundle::Bundle*) override { return 0; }
    int addTextRectangle(nuvprn::bundle::Bundle*) override { return 0; }
    int setPublicDevMode(nuvprn::bundle::Bundle*) override { return 0; }
    int setColorProfile(nuvprn::bundle::Bundle*) override { return 0; }

private:
    std::string stream_;
    nuvprn::writer::IWriter<unsigned char*>* writer_ = nullptr;
};

// A family's print session whose processor writes the given stream.
template <class Session>
class StreamSession : public Session
{
public:
    StreamSession(nuvara::Connection& connection, std::string stream)
        : Session(connection), stream_(std::move(stream))
    {
    }
    std::unique_ptr<nuvprn::processor::IJobProcessor> getJobProcessor() const override
    {
        return std::make_unique<StreamProcessor>(stream_);
    }

private:
    std::string stream_;
};

} // namespace printtest
