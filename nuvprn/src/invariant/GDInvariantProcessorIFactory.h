#pragma once

#include "gprocessor/GdiOptionKeys.h"
#include "graphic/MediaDefinition.h"
#include "invariant/IGDInvariantProcessor.h"
#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::goperation::invariant {

/// Builds the invariant chains of a face.
class GDInvariantProcessorIFactory
{
public:
    enum IProcessorType : int
    {
        COLOR_CHAIN = 0,
        MONO_CHAIN = 1
    };
    /// A new chain owned by the caller; null for another type or a missing option set or media.
    virtual IGDInvariantProcessor* build(option::IGDataOptions* options, graphic::MediaDefinition* media,
                                         IProcessorType type) = 0;
    virtual ~GDInvariantProcessorIFactory() = default;
};

} // namespace nuvprn::processor::raw::goperation::invariant
