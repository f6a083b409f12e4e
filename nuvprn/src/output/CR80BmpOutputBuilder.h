#pragma once

#include "output/GDataOutputBuilderBase.h"
#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::output {

// A BMP file of an image (data types 6 to 9) in two chunks: the file header
// with its palette, then the panel memory unchanged.
class CR80BmpOutputBuilder : public GDataOutputBuilderBase
{
public:
    // None of the arguments owned; the memory is cloned. init needs the data
    // manager.
    CR80BmpOutputBuilder(datamanager::Data::DataType type, option::IGDataOptions* options,
                         datamanager::IGDataMemoryManager* memory, datamanager::IGDataManager* dataManager,
                         graphic::MediaDefinition* media);
    unsigned char* getBuffer() override;
    // The length of the chunk last returned (0 before the first).
    unsigned getSize() override { return lastSize_; }
    unsigned getOutputSize() override { return lastSize_; }
    bool next() override { return state_ == READY; }

    // The header length of a type: 54 for 24 bits, 1078 with the grey ramp
    // (7, 8), 62 with the black and white palette (9).
    static unsigned headerLength(datamanager::Data::DataType type);

protected:
    bool ready() override;

private:
    datamanager::Data::DataType type_;
    unsigned lastSize_ = 0;
    bool headerSent_ = false;
};

} // namespace nuvprn::processor::raw::output
