#pragma once

#include "goperation/GRasterOperationBase.h"

namespace nuvprn::processor::raw::goperation {

/// Copies: target(x, y) = pixelFunction(target(x, y), source(projected position)).
class StandardRasterOperation : public GRasterOperationBase
{
public:
    explicit StandardRasterOperation(workflow::IGDataSupervisor* target);
    ~StandardRasterOperation() override;
    const char* getName() override { return "StandardRasterOperation"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;

private:
    /// Copies (or turns black-or-white) rectangle r in bands of rows: each band read a row at a
    /// time from the source and written a block of columns at a time, as the colour panels store
    /// them. False, with nothing written, when the first band is refused (the columns are then
    /// walked); a later band refused goes pixel by pixel through `pixel`.
    template <class Pixel>
    bool bands(workflow::IGDataSupervisor* source, PixelFunction pixelFunction, CoordinateFunction xFunction,
               CoordinateFunction yFunction, unsigned w, unsigned h, const graphic::rectangle::GRect& r,
               Pixel pixel);

    std::vector<Channels> rows_; ///< the band's source rows
    Channels tile_;              ///< the band by columns, BAND_ROWS bytes each
    Channels decided_;           ///< the same black or white
    bool bandsRefused_ = false;
};

} // namespace nuvprn::processor::raw::goperation
