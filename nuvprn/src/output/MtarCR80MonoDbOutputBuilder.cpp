/*
 * Picks the command tag and the item letter for a Montaro black or silver panel and leaves
 * allocating, sizing and filling the chunk to MtarSingleChunkOutputBuilder.
 */
#include "output/MtarCR80MonoDbOutputBuilder.h"

namespace nuvprn::processor::raw::output {

// Just SILVER_PANEL selects the silver pair; whatever other type arrives falls to the monochrome
// command and 'k'.
MtarCR80MonoDbOutputBuilder::MtarCR80MonoDbOutputBuilder(datamanager::Data::DataType type,
                                                         option::IGDataOptions* options,
                                                         datamanager::IGDataMemoryManager* memory,
                                                         graphic::MediaDefinition* media)
    : MtarSingleChunkOutputBuilder(L"MtarCR80MonoDbOutputBuilder", options, memory, media,
                                   type == datamanager::Data::SILVER_PANEL
                                       ? montaro::MtarCommand::PRE_TRANSFER_SILVER
                                       : montaro::MtarCommand::PRE_TRANSFER_MONOCHROME,
                                   type == datamanager::Data::SILVER_PANEL ? 's' : 'k')
{
}

} // namespace nuvprn::processor::raw::output
