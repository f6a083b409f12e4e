/*
 * Walks its own list of rectangles in order, with init returning to the first one, isUncompleted
 * guarding getRect and the transforms leaving the rectangles as they were given.
 */
#pragma once

// A rectangle iterator over a fixed list, for the raster tests.

#include "graphic/rectangle/ILGRectIterator.h"

#include <vector>

namespace nuvprn::test {

class RectList : public nuvprn::processor::raw::graphic::rectangle::ILGRectIterator
{
public:
    using GRect = nuvprn::processor::raw::graphic::rectangle::GRect;
    explicit RectList(std::vector<GRect> rects) : rects_(std::move(rects)) {}
    bool init() override
    {
        i_ = 0;
        return true;
    }
    bool isUncompleted() override { return i_ < rects_.size(); }
    // Points into the list, so changes made through it remain after init.
    GRect* getRect() override { return &rects_[i_]; }
    void next() override { ++i_; }
    void orientationTransform(nuvprn::type::CardOrientation, unsigned, unsigned) override {}
    void standardTransform(unsigned) override {}
    void debug() override {}

private:
    std::vector<GRect> rects_;
    size_t i_ = 0;
};

} // namespace nuvprn::test
