#pragma once

#include "output/StandardPlaneOutputBuilder.h"

namespace nuvprn::processor::raw::output {

// The standard family's colour panel: the y, m and c planes with 256 levels,
// or 128 levels (7 bytes per 8 pixels) when PRINT_QUALITY is 4.
class CR80YMCOutputBuilder : public StandardPlaneOutputBuilder
{
public:
    // None of the arguments owned; the memory is cloned.
    CR80YMCOutputBuilder(option::IGDataOptions* options, datamanager::IGDataMemoryManager* memory,
                         graphic::MediaDefinition* media);
};

} // namespace nuvprn::processor::raw::output
