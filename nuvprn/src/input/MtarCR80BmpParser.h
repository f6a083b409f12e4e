#pragma once

#include <nuvprn/input/AbstractCR80BmpParser.h>

namespace nuvprn::processor::raw::input {

// The retransfer family's bitmap parser: 24-bit images at the colour size, every other type at the 8-bit
// size; the second colour form (type 8) is refused.
class MtarCR80BmpParser : public AbstractCR80BmpParser
{
public:
    MtarCR80BmpParser(datamanager::IGDataMemoryManager* manager, AlignmentOutputBuffer alignment);
    ~MtarCR80BmpParser() override;

    bool resize(unsigned char* data, unsigned width, unsigned height, datamanager::Data::DataType type,
                unsigned char** out, unsigned newWidth, unsigned newHeight) override;
    bool parseRawData(unsigned width, unsigned height, graphic::MediaDefinition* media, unsigned char* data,
                      unsigned char** resized) override;
};

} // namespace nuvprn::processor::raw::input
