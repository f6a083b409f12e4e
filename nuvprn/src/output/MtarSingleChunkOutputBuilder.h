#pragma once

#include "output/AbstractMtarGDataOutputBuilder.h"

namespace nuvprn::processor::raw::output {

// A Montaro panel in one chunk: the command item of its tag followed by the
// data item of the whole panel (one byte per pixel from offset 0).
class MtarSingleChunkOutputBuilder : public AbstractMtarGDataOutputBuilder
{
public:
    unsigned char* getBuffer() override;
    // 0 for a blank panel (unless blank panels are sent) or other media.
    unsigned getSize() override;
    unsigned getOutputSize() override { return getSize(); }
    bool next() override;

protected:
    MtarSingleChunkOutputBuilder(const wchar_t* name, option::IGDataOptions* options,
                                 datamanager::IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                                 montaro::MtarCommand::Tag tag, char letter);
    bool ready() override;

private:
    std::string command_;
    char letter_;
    bool blank_ = false;
};

} // namespace nuvprn::processor::raw::output
