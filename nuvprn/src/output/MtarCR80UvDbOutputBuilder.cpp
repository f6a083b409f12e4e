/*
 * Fixes the UV pre-transfer command and the letter 'o' for the single-chunk base; no panel type is
 * taken because nothing here depends on one.
 */
#include "output/MtarCR80UvDbOutputBuilder.h"

namespace nuvprn::processor::raw::output {

MtarCR80UvDbOutputBuilder::MtarCR80UvDbOutputBuilder(option::IGDataOptions* options,
                                                     datamanager::IGDataMemoryManager* memory,
                                                     graphic::MediaDefinition* media)
    : MtarSingleChunkOutputBuilder(L"MtarCR80UvDbOutputBuilder", options, memory, media,
                                   montaro::MtarCommand::PRE_TRANSFER_UV, 'o')
{
}

} // namespace nuvprn::processor::raw::output
