/*
 * Declares the one-step iterator: a flag starts true and next clears it, which ends the loop.
 */
#pragma once

#include "graphic/rectangle/ILGRectIterator.h"

namespace nuvprn::processor::raw::graphic::rectangle {

/// Hands out exactly one rectangle, the whole w × h raster.
class TrivialLGRectIterator : public ILGRectIterator
{
public:
    TrivialLGRectIterator(int w, int h);
    ~TrivialLGRectIterator() override;

    bool init() override;
    bool isUncompleted() override { return uncompleted_; }
    // Points into this object, so it is valid only while the iterator lives; it is never null,
    // even after next.
    GRect* getRect() override { return &rect_; }
    void next() override { uncompleted_ = false; }
    void orientationTransform(type::CardOrientation, unsigned, unsigned) override {}
    void standardTransform(unsigned) override {}
    void debug() override;

private:
    GRect rect_;
    bool uncompleted_ = true;
};

} // namespace nuvprn::processor::raw::graphic::rectangle
