#pragma once

#include <nuvprn/datamanager/IGDataMemoryManager.h>
#include <nuvprn/input/IGDataParser.h>

#include <cstddef>
#include <cstdint>

namespace nuvprn::processor::raw::input {

// The header fields of a BMP file the parsers use.
struct NUVBMPINFOHEADER_S
{
    int64_t width = 0;
    int64_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t rasterSize = 0; // row stride x height, computed
    int64_t xPelsPerMeter = 0;
    int64_t yPelsPerMeter = 0;
    uint32_t colorsUsed = 0;
    uint32_t colorsImportant = 0;
};

// The BMP parsers of both families: uncompressed 1-, 8- and 24-bit images
// fitted to the media (as given, turned by a quarter, or resized). A header
// is checked against kMaxSide and against the bytes actually present before
// anything is allocated or copied. Error codes: 0 none, 2 no usable image, 5
// no memory.
class AbstractCR80BmpParser : public IGDataParser
{
public:
    static constexpr size_t kHeaderSize = 54;
    // Largest width or height of a bitmap (the resizer's limit).
    static constexpr int64_t kMaxSide = 16384;
    // Largest BMP file read from disk.
    static constexpr long kMaxFileSize = 3 * kMaxSide * kMaxSide + 1024;
    enum Error
    {
        NO_ERROR = 0,
        NO_IMAGE = 2,
        NO_MEMORY = 5,
    };

    AbstractCR80BmpParser(datamanager::IGDataMemoryManager* manager, AlignmentOutputBuffer alignment,
                          unsigned width, unsigned height);
    ~AbstractCR80BmpParser() override = default;

    bool parse(char* path, option::IGDataOptions* options, graphic::MediaDefinition* media) override;
    // Reads the whole file (at most kMaxFileSize bytes) and parses it as parseBmp does.
    bool parse(FILE* file, option::IGDataOptions* options, graphic::MediaDefinition* media) override;
    bool parse(unsigned char* data, unsigned size, unsigned width, unsigned height,
               datamanager::Data::DataType type, option::IGDataOptions* options,
               graphic::MediaDefinition* media) override;
    // Parses a whole BMP file held in memory; a file image of another size
    // is always resized (no option set applies).
    bool parseBmp(const unsigned char* bytes, size_t length, graphic::MediaDefinition* media);

    unsigned getHeight() override { return height_; }
    unsigned getWidth() override { return width_; }
    type::CardOrientation getCardOrientation() override { return orientation_; }
    bool isOnError() override { return error_ != NO_ERROR; }
    bool isDataAvailable() override { return dataAvailable_; }
    int getError() const { return error_; }
    datamanager::Data::DataType getDataType() const { return type_; }

    // Resizes `data` into a new allocator buffer `*out`; false on failure.
    virtual bool resize(unsigned char* data, unsigned width, unsigned height,
                        datamanager::Data::DataType type, unsigned char** out, unsigned newWidth,
                        unsigned newHeight) = 0;
    // Copies the image (as received or resized) into the memory manager.
    virtual bool parseRawData(unsigned width, unsigned height, graphic::MediaDefinition* media,
                              unsigned char* data, unsigned char** resized) = 0;

    // Reads and checks the 54-byte header: false for a short or foreign
    // header, a compressed or unsupported depth, or a size beyond kMaxSide.
    static bool readHeader(const unsigned char* bytes, size_t length, NUVBMPINFOHEADER_S* header,
                           uint32_t* rasterOffset);
    // Bytes of one BMP row of `width` pixels in the type's depth.
    static uint64_t rowStride(datamanager::Data::DataType type, uint64_t width);

protected:
    // Resizes with the resizer's nearest-neighbour algorithm, logging under
    // the parser's class name.
    bool resizeImage(const wchar_t* owner, unsigned char* data, unsigned width, unsigned height,
                     datamanager::Data::DataType type, unsigned char** out, unsigned newWidth,
                     unsigned newHeight);
    // Shared step of parseRawData: allocates `size` bytes of 255 and copies
    // the rows; `packedRow` is the packed row length.
    bool copyIntoManager(unsigned width, unsigned height, unsigned size, uint64_t packedRow,
                         unsigned char* data, unsigned char** resized);
    bool fail(int error, unsigned char** resized);
    // The bytes the raw pixels must have for the given size and type.
    static uint64_t rasterBytes(datamanager::Data::DataType type, uint64_t width, uint64_t height);

    bool dataAvailable_ = false;
    int error_ = NO_ERROR;
    datamanager::Data::DataType type_ = datamanager::Data::COLOR_BMP_24;
    datamanager::IGDataMemoryManager* manager_;
    type::CardOrientation orientation_ = type::ORIENTATION_0;
    unsigned width_;
    unsigned height_;
    AlignmentOutputBuffer alignment_;
    // The size of the raw pixels handed to parseRawData.
    uint64_t sourceSize_ = 0;
};

} // namespace nuvprn::processor::raw::input
