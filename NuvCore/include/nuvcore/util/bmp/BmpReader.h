#pragma once

#include <cstdint>
#include <cstdio>

namespace nuvcore::util::bmp {

// Reads an uncompressed Windows BMP (file header and BITMAPINFOHEADER, 54
// bytes) and keeps a copy of its pixel rows as stored, padding included.
// Accepted: signature "BM", "BA", "CI", "CP", "IC" or "PT", one plane, 1, 4,
// 8, 16, 24 or 32 bits per pixel, compression 0, a pixel area of at most
// kMaxImageSize bytes that lies inside the buffer or file. Never logs; every
// refusal is a false result. Belongs to one thread at a time.
class BmpReader
{
public:
    static constexpr unsigned int kHeaderSize = 54;
    // The image size is a 32-bit field of the format.
    static constexpr std::uint64_t kMaxImageSize = 0xFFFFFFFFu;

    BmpReader();
    virtual ~BmpReader();
    BmpReader(const BmpReader&) = delete;
    BmpReader& operator=(const BmpReader&) = delete;

    // True when the raster was made from the buffer.
    bool load(unsigned char* data, unsigned int length);
    // True only when every byte of the pixel area was read from the file.
    bool load(const char* path);

    // Fills the fields from the first 54 bytes and recomputes the image size
    // (1, 8 and 24 bits per pixel); no format check.
    bool loadHeaderFromData(unsigned char* data, unsigned int length, unsigned int* pixelDataOffset);
    bool validateFormat();

    static int next4Multiple(int n);
    // The bytes of one row of a 1-bit image.
    static int computeRWidth(int width);

    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint64_t xPixelsPerMeter = 0;
    std::uint64_t yPixelsPerMeter = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t importantColours = 0;
    // imageSize bytes from the allocator, owned; null until loaded.
    unsigned char* raster = nullptr;

private:
    bool loadHeader(std::FILE* file, unsigned int* pixelDataOffset);
    unsigned char* loadRaster(std::FILE* file);
    unsigned char* loadRasterFromData(unsigned char* data, unsigned int length, unsigned int pixelDataOffset);
    void freeRaster();

    // False when the recomputed pixel area does not fit the 32-bit field.
    bool imageSizeFits_ = true;
};

} // namespace nuvcore::util::bmp
