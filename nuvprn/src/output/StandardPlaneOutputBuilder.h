#pragma once

#include "output/GDataOutputBuilderBase.h"

#include <string>
#include <vector>

namespace nuvprn::processor::raw::output {

// The standard family's panel download: one chunk per plane, each the
// header of the media, the plane's bytes and CR; plane i starts at i × the
// pixel count in the panel memory. A blank plane has size 0.
class StandardPlaneOutputBuilder : public GDataOutputBuilderBase
{
public:
    unsigned char* getBuffer() override;
    unsigned getSize() override;
    unsigned getOutputSize() override;
    bool next() override;

protected:
    // One plane per letter of `letters`, of `planeLength` bytes each.
    StandardPlaneOutputBuilder(const wchar_t* name, option::IGDataOptions* options,
                               datamanager::IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                               std::string letters, int levels, unsigned planeLength);
    bool ready() override;

private:
    std::string letters_;
    int levels_;
    unsigned planeLength_;
    unsigned headerLength_ = 0;
    std::vector<unsigned> sizes_;
    std::size_t index_ = 0;
};

} // namespace nuvprn::processor::raw::output
