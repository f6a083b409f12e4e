/*
 * Sets up StandardPlaneOutputBuilder for the three colour planes, packed or one byte per pixel.
 */
#include "output/CR80YMCOutputBuilder.h"

namespace nuvprn::processor::raw::output {

namespace {

// Null options count as not packed.
bool packed(option::IGDataOptions* options)
{
    return options != nullptr && options->getOption(option::NuvGdiOptions::PRINT_QUALITY) == 4;
}

} // namespace

// Level count and plane size must follow the same packed() answer. 1016 × 648 is 658368 pixels, so
// a packed plane takes 658368 / 8 * 7 = 576072 bytes.
CR80YMCOutputBuilder::CR80YMCOutputBuilder(option::IGDataOptions* options,
                                           datamanager::IGDataMemoryManager* memory,
                                           graphic::MediaDefinition* media)
    : StandardPlaneOutputBuilder(L"CR80YMCOutputBuilder", options, memory, media, "ymc",
                                 packed(options) ? 128 : 256,
                                 media == nullptr  ? 0
                                 : packed(options) ? media->pixelCount / 8 * 7
                                                   : media->pixelCount)
{
}

} // namespace nuvprn::processor::raw::output
