#pragma once

#include "goperation/GRasterOperationBase.h"

namespace nuvprn::processor::raw::goperation {

/// Clustered-dot ordered dithering: decision 1 (light) for ink C ≤ 2 or C below 8 × the cluster entry.
class OrderedClusteredDotDitheringRasterOperation : public GRasterOperationBase
{
public:
    explicit OrderedClusteredDotDitheringRasterOperation(workflow::IGDataSupervisor* target);
    ~OrderedClusteredDotDitheringRasterOperation() override;
    const char* getName() override { return "OrderedClusteredDotDitheringRasterOperation"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;

public:
    /// The cluster matrix, [y mod 8][x mod 8], entries 0 to 31.
    static const int MATRIX[8][8];
};

} // namespace nuvprn::processor::raw::goperation
