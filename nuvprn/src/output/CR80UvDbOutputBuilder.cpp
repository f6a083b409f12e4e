/*
 * Passes the UV panel's fixed letter and level count to StandardPlaneOutputBuilder, with a plane
 * size taken from the media, or 0 without one.
 */
#include "output/CR80UvDbOutputBuilder.h"

namespace nuvprn::processor::raw::output {

CR80UvDbOutputBuilder::CR80UvDbOutputBuilder(option::IGDataOptions* options,
                                             datamanager::IGDataMemoryManager* memory,
                                             graphic::MediaDefinition* media)
    : StandardPlaneOutputBuilder(L"CR80UvDbOutputBuilder", options, memory, media, "f", 256,
                                 media == nullptr ? 0 : media->pixelCount)
{
}

} // namespace nuvprn::processor::raw::output
