#pragma once

#include <cstdint>
#include <cstdio>

namespace driver::util::bmp {

// Reads an uncompressed bottom-up 24-bit or 1-bit BMP; the rows stay as
// stored in the file (BGR, padded to 4 bytes).
class BmpReader
{
public:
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
    static int computeRWidth(int width);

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
