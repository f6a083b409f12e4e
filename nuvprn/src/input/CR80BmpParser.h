#pragma once

#include <nuvprn/input/AbstractCR80BmpParser.h>

namespace nuvprn::processor::raw::input {

// The standard family's bitmap parser: 24-bit images as colour (type 6), 8-bit as grey, every other type as a
// 1-bit image sized by the alignment.
class CR80BmpParser : public AbstractCR80BmpParser
{
public:
    CR80BmpParser(datamanager::IGDataMemoryManager* manager, AlignmentOutputBuffer alignment);
    ~CR80BmpParser() override;

    bool resize(unsigned char* data, unsigned width, unsigned height, datamanager::Data::DataType type,
                unsigned char** out, unsigned newWidth, unsigned newHeight) override;
    bool parseRawData(unsigned width, unsigned height, graphic::MediaDefinition* media, unsigned char* data,
                      unsigned char** resized) override;
};

} // namespace nuvprn::processor::raw::input
