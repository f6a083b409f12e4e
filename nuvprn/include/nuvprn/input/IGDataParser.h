#pragma once

#include <nuvprn/datamanager/Data.h>

#include <cstdio>

namespace nuvprn::processor::raw {
namespace graphic {
class MediaDefinition;
}
namespace option {
class IGDataOptions;
}
} // namespace nuvprn::processor::raw

namespace nuvprn::processor::raw::input {

// A reader of panel images (bitmaps or raster databases) into the memory
// manager it was built with, at the media's size. Errors stay in the parser
// (isOnError); nothing it reads is trusted before it is checked against the
// media and the bytes actually there.
class IGDataParser
{
public:
    // How bitmap rows are stored: 0 one block with the BMP row padding, 1
    // packed rows without padding.
    enum AlignmentOutputBuffer
    {
        ALIGNED_BLOCK = 0,
        PACKED_ROWS = 1,
    };
    // Opens and parses a file; false when it cannot be opened or parsed.
    virtual bool parse(char* path, option::IGDataOptions* options, graphic::MediaDefinition* media) = 0;
    // Parses from the current position of an open file.
    virtual bool parse(FILE* file, option::IGDataOptions* options, graphic::MediaDefinition* media) = 0;
    // Parses `size` bytes of raw pixels of `width` x `height` in `type`.
    virtual bool parse(unsigned char* data, unsigned size, unsigned width, unsigned height,
                       datamanager::Data::DataType type, option::IGDataOptions* options,
                       graphic::MediaDefinition* media) = 0;
    virtual unsigned getHeight() = 0;
    virtual unsigned getWidth() = 0;
    virtual type::CardOrientation getCardOrientation() = 0;
    virtual bool isOnError() = 0;
    virtual bool isDataAvailable() = 0;
    virtual ~IGDataParser() = default;
};

} // namespace nuvprn::processor::raw::input
