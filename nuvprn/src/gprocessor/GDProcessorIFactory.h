#pragma once

#include "gprocessor/IGDataProcessor.h"
#include <nuvprn/log/LogType.h>
#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::gprocessor {

/// Builds the processing chains of one panel kind.
class GDProcessorIFactory
{
public:
    enum ProcessorType : int
    {
        INPUT_CHAIN = 0,
        OUTPUT_CHAIN = 1
    };
    /// A new chain owned by the caller, or null when the options ask for no step.
    virtual IGDataProcessor* build(option::IGDataOptions* options, ProcessorType type) = 0;
    virtual ~GDProcessorIFactory() = default;
};

} // namespace nuvprn::processor::raw::gprocessor
