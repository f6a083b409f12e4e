#pragma once

#include "output/AbstractMtarGDataOutputBuilder.h"

namespace nuvprn::processor::raw::output {

// The Montaro colour panel: the colour pre-transfer command item, then one
// data item per plane (y, m, c; plane i at i × the pixel count). The caller
// asks getSize before getBuffer for each chunk.
class MtarCR80YMCOutputBuilder : public AbstractMtarGDataOutputBuilder
{
public:
    // None of the arguments owned; the memory is cloned.
    MtarCR80YMCOutputBuilder(option::IGDataOptions* options, datamanager::IGDataMemoryManager* memory,
                             graphic::MediaDefinition* media);
    unsigned char* getBuffer() override;
    // 0 when the three planes are blank (unless blank panels are sent), on
    // other media and after the third plane.
    unsigned getSize() override;
    unsigned getOutputSize() override;
    bool next() override;

protected:
    bool ready() override;

private:
    static constexpr int kPlanes = 3;
    std::string command_;
    int chunkIndex_ = 0; // 0 the command item, 1 to 3 the planes
    bool blank_ = false;
};

} // namespace nuvprn::processor::raw::output
