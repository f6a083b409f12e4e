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
};

} // namespace nuvprn::processor::raw::goperation
