#pragma once

#include "gprocessor/IGDataProcessor.h"

namespace nuvprn::processor::raw::gprocessor {

/// Logs and tracks the pixels around each step.
class GDataProcessorBase : public IGDataProcessor
{
public:
    bool process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                 graphic::MediaDefinition* media) override;

protected:
    /// The step itself, then the hand-over to the next processor.
    virtual bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                          graphic::MediaDefinition* media) = 0;
};

} // namespace nuvprn::processor::raw::gprocessor
