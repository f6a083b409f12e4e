#pragma once

#include <vector>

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
    /// Merges the decisions of one row (in the C channel of `decided`) into target row `row`
    /// by line access; false when the target refuses the line.
    bool writeDecisions(PixelKind kind, int n, int row, Channels& decided,
                        const graphic::pixel::PixelLevels& levels);
    /// The same pixel by pixel, through the pixel function (source pixel set to each decision).
    void mergeDecisions(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                        CoordinateFunction xFunction, CoordinateFunction yFunction, unsigned y,
                        const unsigned char* decided);
    /// Keeps the black-or-white decisions of target row `row` (the one after the kept ones) for
    /// one block write; writes the block first when it is full.
    void keepDecisions(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                       CoordinateFunction xFunction, CoordinateFunction yFunction, int n, int row,
                       const unsigned char* decided);
    /// Writes the kept rows in one block, line by line where the target refuses the block, pixel
    /// by pixel where it refuses a line.
    void writeKept(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                   CoordinateFunction xFunction, CoordinateFunction yFunction, int n);

    std::vector<unsigned char> kept_;     ///< the kept rows' decisions, n bytes each
    std::vector<unsigned char> keptGrey_; ///< their black-or-white copy
    int keptRow_ = 0;                     ///< target row of the first kept row
    int keptRows_ = 0;
    bool sourceMono_ = false; ///< the source's pixels are one-bit pixels
};

} // namespace nuvprn::processor::raw::goperation
