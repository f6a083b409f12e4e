#pragma once

#include "output/StandardPlaneOutputBuilder.h"
#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::output {

// The standard family's one-bit panel: k for the black panel (type 1), o for
// the overlay (2), l for the second overlay (3); two levels.
class CR80MonoDbOutputBuilder : public StandardPlaneOutputBuilder
{
public:
    // None of the arguments owned; the memory is cloned.
    CR80MonoDbOutputBuilder(datamanager::Data::DataType type, option::IGDataOptions* options,
                            datamanager::IGDataMemoryManager* memory, graphic::MediaDefinition* media);
};

} // namespace nuvprn::processor::raw::output
