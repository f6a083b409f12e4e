#pragma once

#include "datamanager/IGDataManager.h"
#include "graphic/MediaDefinition.h"
#include <nuvprn/datamanager/IGDataMemoryManager.h>

namespace nuvprn::processor::raw::gprocessor {

/// One step of a chain that rewrites a panel's memory in place.
class IGDataProcessor
{
public:
    /// Runs this step and then the chain behind it; false as soon as a step fails (what earlier
    /// steps changed stays). The data manager may be null.
    virtual bool process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                         graphic::MediaDefinition* media) = 0;
    virtual ~IGDataProcessor() = default;
    virtual const char* getName() = 0;
};

} // namespace nuvprn::processor::raw::gprocessor
