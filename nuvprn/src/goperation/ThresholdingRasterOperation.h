#pragma once

#include "goperation/GRasterOperationBase.h"

namespace nuvprn::processor::raw::goperation {

/// Black and white by a threshold: a source pixel whose lightness 255 − C reaches the job's
/// threshold gets decision 1 (light), any other 0, before it is merged into the target.
class ThresholdingRasterOperation : public GRasterOperationBase
{
public:
    explicit ThresholdingRasterOperation(workflow::IGDataSupervisor* target);
    ~ThresholdingRasterOperation() override;
    const char* getName() override { return "ThresholdingRasterOperation"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;
};

} // namespace nuvprn::processor::raw::goperation
