#pragma once

#include "goperation/GRasterOperationBase.h"

namespace nuvprn::processor::raw::goperation {

/// Black extraction with colour covering: every black source pixel (outside excluded areas) is
/// moved to the target and the hole is covered with the colours around it: the standard algorithm
/// repeats the last light colour above; the advanced one stretches the neighbouring colours into
/// each black run along columns, then rows (thickness option 94, brightness option 93).
class StandardRasterOperationWithMem : public GRasterOperationBase
{
public:
    enum Orientation
    {
        COLUMNS = 0,
        ROWS = 1
    };

    /// `options`: the face's options (not owned, may be null: standard algorithm).
    StandardRasterOperationWithMem(workflow::IGDataSupervisor* target, option::IGDataOptions* options);
    ~StandardRasterOperationWithMem() override;
    const char* getName() override { return "StandardRasterOperationWithMem"; }

    /// lo when value < lo, value when value < hi, hi − 1 otherwise.
    static int rangeClip(int value, int lo, int hi);
    /// The covering brightness in percent, 0 … 100: stretched colours are the neighbours' ink
    /// scaled by brightness / 100 (truncated), so 100 copies them unchanged and 0 gives no ink.
    static unsigned brightnessScale(int brightness);

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;

private:
    struct Pass
    {
        workflow::IGDataSupervisor* source;
        PixelFunction pixelFunction;
        CoordinateFunction xFunction;
        CoordinateFunction yFunction;
        unsigned w, h;
    };
    void applyWithStandardAlgo(const Pass& pass, graphic::rectangle::ILGRectIterator* iterator);
    void applyWithAdvancedAlgo(const Pass& pass, graphic::rectangle::ILGRectIterator* iterator);
    void processOrientation(const Pass& pass, Orientation orientation, int xFirst, int xEnd, int yFirst,
                            int yEnd);
    /// Fills positions from `from` towards `to` of the loaded line with the non-black colours
    /// next to `from` (at most `limit` of them), scaled by the brightness.
    void colorStretch(int from, int to, int limit, int lo, int hi, unsigned scale);
    /// Some entry of the n loaded is black.
    bool hasBlack(int n) const;
    /// Marks the rows lo … hi − 1 whose entry of the loaded column is black (no excluded pixels).
    void markBlackRows(int lo, int hi);
    /// Entry k of the loaded line is black: the whole part of its mean reaches the black level.
    bool isBlackAt(int k) const { return source_.y[k] + source_.m[k] + source_.c[k] >= 3 * blackLevel_; }

    option::IGDataOptions* options_;
    int blackLevel_ = 253;
    /// Rows that still hold a black pixel after the columns pass; the rows pass changes no other.
    std::vector<char> rowHasBlack_;
};

} // namespace nuvprn::processor::raw::goperation
