/*
 * Declares a raster copy that carries an invariant processor along, so that one walk over the
 * pixels serves both.
 */
#pragma once

#include "goperation/GRasterOperationBase.h"
#include "invariant/IGDInvariantProcessor.h"

namespace nuvprn::processor::raw::goperation {

/// A standard copy that also feeds every source pixel to an invariant processor.
class StandardRasterOperationWithInvariant : public GRasterOperationBase
{
public:
    StandardRasterOperationWithInvariant(workflow::IGDataSupervisor* target,
                                         invariant::IGDInvariantProcessor* processor);
    ~StandardRasterOperationWithInvariant() override;
    const char* getName() override { return "StandardRasterOperationWithInvariant"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;

private:
    // Not owned: the destructor only logs, so the processor has to stay alive for as long as
    // _apply may run. When it is null, _apply returns false without reading the source.
    invariant::IGDInvariantProcessor* processor_;
};

} // namespace nuvprn::processor::raw::goperation
