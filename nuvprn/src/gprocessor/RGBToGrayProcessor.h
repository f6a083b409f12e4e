#pragma once

#include "gprocessor/GenericCompositeProcessor.h"

namespace nuvprn::processor::raw::gprocessor {

// Turns a colour bitmap into grey in place: every pixel of the data manager
// gets the plain mean of its three components in all three.
class RGBToGrayProcessor : public GenericCompositeProcessor
{
public:
    explicit RGBToGrayProcessor(IGDataProcessor* next = nullptr);
    ~RGBToGrayProcessor() override;
    const char* getName() override { return "RGBToGrayProcessor"; }

protected:
    // False without a data manager.
    bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media) override;
};

} // namespace nuvprn::processor::raw::gprocessor
