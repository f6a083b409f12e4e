#pragma once

#include "goperation/GRasterOperationBase.h"

namespace nuvprn::processor::raw::goperation {

/// Black extraction with a fixed colour: every black source pixel (outside excluded areas) is
/// moved to the target and repainted in the source with the colour of options 76 to 78.
class StandardRasterOperationWithFixedColor : public GRasterOperationBase
{
public:
    explicit StandardRasterOperationWithFixedColor(workflow::IGDataSupervisor* target);
    ~StandardRasterOperationWithFixedColor() override;
    const char* getName() override { return "StandardRasterOperationWithFixedColor"; }

protected:
    bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                CoordinateFunction yFunction) override;
};

} // namespace nuvprn::processor::raw::goperation
