#pragma once

#include "output/MtarSingleChunkOutputBuilder.h"

namespace nuvprn::processor::raw::output {

// The Montaro UV panel (overlay types 2 and 3): letter o, the UV
// pre-transfer command.
class MtarCR80UvDbOutputBuilder : public MtarSingleChunkOutputBuilder
{
public:
    // None of the arguments owned; the memory is cloned.
    MtarCR80UvDbOutputBuilder(option::IGDataOptions* options, datamanager::IGDataMemoryManager* memory,
                              graphic::MediaDefinition* media);
};

} // namespace nuvprn::processor::raw::output
