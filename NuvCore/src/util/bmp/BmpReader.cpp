/*
 * Loads uncompressed BMP images from memory or from a file into a raster block taken from
 * Allocator. Both load paths parse the header, run validateFormat and check that the pixel area
 * lies within the input before copying it. The header parse also sets imageSize and
 * imageSizeFits_, which the later steps rely on, so it has to run first. A new load frees the
 * earlier raster, and a failed one leaves raster null although header fields may have changed.
 */
#include <nuvcore/util/bmp/BmpReader.h>

#include <nuvcore/bundle/Allocator.h>

#include <cstring>
#include <sys/stat.h>

namespace nuvcore::util::bmp {

namespace {

// Joining the bytes with shifts keeps the result independent of the host's byte order: 0x36, 0x01
// gives 0x0136.
std::uint16_t le16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const unsigned char* p)
{
    // The casts come before the shifts because a byte of 0x80 or more shifted left by 24 does not
    // fit a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool knownSignature(const unsigned char* data)
{
    static const char* const signatures[] = {"BM", "BA", "CI", "CP", "IC", "PT"};
    for (const char* signature : signatures) {
        if (data[0] == static_cast<unsigned char>(signature[0]) &&
            data[1] == static_cast<unsigned char>(signature[1]))
            return true;
    }
    return false;
}

} // namespace

BmpReader::BmpReader() = default;

BmpReader::~BmpReader()
{
    freeRaster();
}

void BmpReader::freeRaster()
{
    if (raster != nullptr) {
        Allocator::dealloc(raster);
        // Clearing the pointer lets load and the destructor both call this without releasing a
        // block twice.
        raster = nullptr;
    }
}

// Rounds up to a multiple of four: 5 gives 8 & ~3 = 8, and 8 gives 11 & ~3 = 8.
int BmpReader::next4Multiple(int n)
{
    return (n + 3) & ~3;
}

// Bytes in a 1-bit row padded to 32 bits: width 32 gives 63 >> 3 = 7, masked to 4, and width 33
// gives 64 >> 3 = 8.
int BmpReader::computeRWidth(int width)
{
    return ((width + 31) >> 3) & ~3;
}

bool BmpReader::loadHeaderFromData(unsigned char* data, unsigned int length, unsigned int* pixelDataOffset)
{
    // The fields below are read at fixed offsets up to byte 53, so kHeaderSize must be at least
    // 54.
    if (data == nullptr || length < kHeaderSize || !knownSignature(data))
        return false;
    *pixelDataOffset = le32(data + 10);
    width = le32(data + 18);
    height = le32(data + 22);
    planes = le16(data + 26);
    bitsPerPixel = le16(data + 28);
    compression = le32(data + 30);
    imageSize = le32(data + 34);
    xPixelsPerMeter = le32(data + 38);
    yPixelsPerMeter = le32(data + 42);
    coloursUsed = le32(data + 46);
    importantColours = le32(data + 50);

    // Row lengths and the product in 64 bits: a header's width and height
    // must not wrap the pixel area round to a small number.
    std::uint64_t rowBytes = 0;
    switch (bitsPerPixel) {
    case 1:
        rowBytes = ((width + 31) >> 3) & ~std::uint64_t{3};
        break;
    case 8:
        rowBytes = (width + 3) & ~std::uint64_t{3};
        break;
    case 24:
        // Three bytes a pixel, then padding: width 10 gives 33 & ~3 = 32 bytes a row.
        rowBytes = (3 * width + 3) & ~std::uint64_t{3};
        break;
    default:
        // For other depths imageSize stays as the header gave it, and the bounds checks in the
        // load paths still hold it against the input's length.
        imageSizeFits_ = true;
        return true;
    }
    const std::uint64_t area = height * rowBytes;
    // An area past kMaxImageSize is refused by validateFormat through this flag, before imageSize
    // is used to allocate or copy.
    imageSizeFits_ = area <= kMaxImageSize;
    imageSize = static_cast<std::uint32_t>(area);
    return true;
}

bool BmpReader::validateFormat()
{
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                            bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    return planes == 1 && knownDepth && compression == 0 && imageSizeFits_;
}

unsigned char* BmpReader::loadRasterFromData(unsigned char* data, unsigned int length,
                                             unsigned int pixelDataOffset)
{
    // Summed in 64 bits so that a large offset cannot wrap round to a value below length.
    if (static_cast<std::uint64_t>(pixelDataOffset) + imageSize > length)
        return nullptr;
    unsigned char* block = Allocator::alloc(imageSize);
    if (block != nullptr && imageSize != 0)
        std::memcpy(block, data + pixelDataOffset, imageSize);
    return block;
}

bool BmpReader::load(unsigned char* data, unsigned int length)
{
    freeRaster();
    unsigned int offset = 0;
    if (!loadHeaderFromData(data, length, &offset) || !validateFormat())
        return false;
    raster = loadRasterFromData(data, length, offset);
    return raster != nullptr;
}

bool BmpReader::loadHeader(std::FILE* file, unsigned int* pixelDataOffset)
{
    unsigned char header[kHeaderSize];
    const std::size_t read = std::fread(header, 1, sizeof header, file);
    // The count really read is passed on, so a file shorter than the header is refused by the
    // length test.
    if (!loadHeaderFromData(header, static_cast<unsigned int>(read), pixelDataOffset))
        return false;
    return std::fseek(file, static_cast<long>(*pixelDataOffset), SEEK_SET) == 0;
}

unsigned char* BmpReader::loadRaster(std::FILE* file)
{
    unsigned char* block = Allocator::alloc(imageSize);
    if (block == nullptr)
        return nullptr;
    // A short read gives the block back, so a partly filled raster does not reach the caller.
    if (std::fread(block, 1, imageSize, file) != imageSize) {
        Allocator::dealloc(block);
        return nullptr;
    }
    return block;
}

bool BmpReader::load(const char* path)
{
    freeRaster();
    if (path == nullptr)
        return false;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    bool loaded = false;
    unsigned int offset = 0;
    struct stat info = {};
    // The pixel area must lie inside the file before anything is allocated.
    if (fstat(fileno(file), &info) == 0 && loadHeader(file, &offset) && validateFormat() &&
        static_cast<std::uint64_t>(offset) + imageSize <= static_cast<std::uint64_t>(info.st_size)) {
        // loadHeader has left the file positioned at the pixel data, where this read starts.
        raster = loadRaster(file);
        loaded = raster != nullptr;
    }
    std::fclose(file);
    return loaded;
}

} // namespace nuvcore::util::bmp
