#pragma once

#include <cstdint>
#include <cstdio>

namespace driver::util::bmp {

// Reads an uncompressed bottom-up 24-bit or 1-bit BMP; the rows stay as
// stored in the file (BGR, padded to 4 bytes). The header's width, height and
// the row size they give are checked against the limits below (in 64 bits),
// and the pixels against the bytes the file holds, before anything is
// allocated or read.
class BmpReader
{
public:
    // Largest width or height accepted, as the print-data processor's.
    static constexpr int32_t kMaxSide = 16384;
    // Largest row: a 24-bit row of kMaxSide pixels.
    static constexpr uint64_t kMaxRowSize = 3ULL * kMaxSide;
    // Largest pixel array accepted, a little above a 1200-dpi CR80 face.
    static constexpr uint32_t kMaxRasterLength = 64U * 1024U * 1024U;

    BmpReader() = default;
    virtual ~BmpReader();
    BmpReader(const BmpReader&) = delete;
    BmpReader& operator=(const BmpReader&) = delete;

    bool load(const char* path);
    bool loadHeader(FILE* file);
    bool validateFormat();
    unsigned char* loadRaster(FILE* file);

    static int next4Multiple(int n);
    // Bytes of a 1-bit row of `width` pixels, padded to 4 bytes (computed in 64 bits).
    static int computeRWidth(int width);
    // Bytes of one stored row of `width` pixels at 1 or 24 bits per pixel.
    static uint64_t rowSize(uint16_t bitsPerPixel, uint64_t width);

    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t rasterLength = 0;
    uint32_t xResolution = 0;
    uint32_t yResolution = 0;
    uint32_t coloursUsed = 0;
    unsigned char* raster = nullptr;

private:
    uint32_t dataOffset_ = 0;
    bool lengthValid_ = true;
};

} // namespace driver::util::bmp
