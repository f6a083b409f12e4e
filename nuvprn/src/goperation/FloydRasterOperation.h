#pragma once

#include "goperation/GRasterOperationBase.h"

namespace nuvprn::processor::raw::goperation {

/// Floyd–Steinberg error diffusion over the whole target, row by row, left to right: decision 1
/// (light) while the ink plus the carried error stays within ±127.
class FloydRasterOperation : public GRasterOperationBase
{
public:
    explicit FloydRasterOperation(workflow::IGDataSupervisor* target);
    ~FloydRasterOperation() override;
    const char* getName() override { return "FloydRasterOperation"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;

private:
    /// Merges the decisions of one row (in the source line's C channel) into target row `row`.
    bool writeDecisions(PixelKind kind, int n, int row, const graphic::pixel::PixelLevels& levels);
};

} // namespace nuvprn::processor::raw::goperation
