#pragma once

#include "gprocessor/GenericCompositeProcessor.h"
#include "graphic/gammatable/IGammaTable.h"
#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::gprocessor {

/// Corrects the three colour planes (C, M, Y in the retransfer family's layout) through a gamma table
/// built from the face's options.
class GammaCorrectionProcessor : public GenericCompositeProcessor
{
public:
    GammaCorrectionProcessor(IGDataProcessor* next, option::IGDataOptions* options);
    ~GammaCorrectionProcessor() override;
    const char* getName() override { return "GammaCorrectionProcessor"; }

private:
    gammatable::IGammaTable* table_;

protected:
    bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media) override;
};

} // namespace nuvprn::processor::raw::gprocessor
