#pragma once

#include "goperation/GRasterOperationBase.h"

namespace nuvprn::processor::raw::goperation {

/// 8 × 8 ordered dithering: decision 1 (light) where the matrix entry is below the lightness 255 − C.
class DitheringRasterOperation : public GRasterOperationBase
{
public:
    explicit DitheringRasterOperation(workflow::IGDataSupervisor* target);
    ~DitheringRasterOperation() override;
    const char* getName() override { return "DitheringRasterOperation"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;

public:
    /// The threshold matrix, [y mod 8][x mod 8].
    static const int MATRIX[8][8];
};

} // namespace nuvprn::processor::raw::goperation
