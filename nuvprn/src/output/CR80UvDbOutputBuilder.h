#pragma once

#include "output/StandardPlaneOutputBuilder.h"

namespace nuvprn::processor::raw::output {

// The standard family's UV panel: letter f, 256 levels, one byte per pixel.
class CR80UvDbOutputBuilder : public StandardPlaneOutputBuilder
{
public:
    // None of the arguments owned; the memory is cloned.
    CR80UvDbOutputBuilder(option::IGDataOptions* options, datamanager::IGDataMemoryManager* memory,
                          graphic::MediaDefinition* media);
};

} // namespace nuvprn::processor::raw::output
