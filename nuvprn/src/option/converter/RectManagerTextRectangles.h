#pragma once

#include "option/converter/ITextRectangles.h"

namespace nuvprn::processor::raw::graphic::rectangle {
class StdLGRectManager;
}

namespace nuvprn::processor::raw::option::converter {

// The document's rectangle manager (not owned) as the text-region
// converter's rectangle lists.
class RectManagerTextRectangles : public ITextRectangles
{
public:
    explicit RectManagerTextRectangles(graphic::rectangle::StdLGRectManager* manager) : manager_(manager) {}
    AddResult add(int face, unsigned x1, unsigned x2, unsigned y1, unsigned y2, unsigned char tag,
                  int band) override;

private:
    graphic::rectangle::StdLGRectManager* manager_;
};

} // namespace nuvprn::processor::raw::option::converter
