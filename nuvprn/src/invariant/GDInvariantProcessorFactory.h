#pragma once

#include "invariant/GDInvariantProcessorIFactory.h"

namespace nuvprn::processor::raw::goperation::invariant {

/// The colour chain (overlay, colour panel, short panel, statistics) and the black panel chain.
class GDInvariantProcessorFactory : public GDInvariantProcessorIFactory
{
public:
    GDInvariantProcessorFactory() = default;
    ~GDInvariantProcessorFactory() override;

    IGDInvariantProcessor* build(option::IGDataOptions* options, graphic::MediaDefinition* media,
                                 IProcessorType type) override;
    IGDInvariantProcessor* colorBuild(option::IGDataOptions* options, graphic::MediaDefinition* media);
    IGDInvariantProcessor* monoBuild(option::IGDataOptions* options, graphic::MediaDefinition* media);
};

} // namespace nuvprn::processor::raw::goperation::invariant
