#pragma once

#include "output/MtarSingleChunkOutputBuilder.h"
#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::output {

// The Montaro black panel (type 1, letter k, the monochrome pre-transfer
// command) or silver panel (type 4, letter s, the silver pre-transfer
// command).
class MtarCR80MonoDbOutputBuilder : public MtarSingleChunkOutputBuilder
{
public:
    // None of the arguments owned; the memory is cloned.
    MtarCR80MonoDbOutputBuilder(datamanager::Data::DataType type, option::IGDataOptions* options,
                                datamanager::IGDataMemoryManager* memory, graphic::MediaDefinition* media);
};

} // namespace nuvprn::processor::raw::output
