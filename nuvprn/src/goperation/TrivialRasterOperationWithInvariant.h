#pragma once

#include "goperation/GRasterOperationBase.h"
#include "invariant/IGDInvariantProcessor.h"

namespace nuvprn::processor::raw::goperation {

/// Feeds every target pixel, read at the projected position, to an invariant processor; writes
/// nothing and needs no source.
class TrivialRasterOperationWithInvariant : public GRasterOperationBase
{
public:
    TrivialRasterOperationWithInvariant(workflow::IGDataSupervisor* target,
                                        invariant::IGDInvariantProcessor* processor);
    ~TrivialRasterOperationWithInvariant() override;
    const char* getName() override { return "TrivialRasterOperationWithInvariant"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;

private:
    invariant::IGDInvariantProcessor* processor_;
};

} // namespace nuvprn::processor::raw::goperation
