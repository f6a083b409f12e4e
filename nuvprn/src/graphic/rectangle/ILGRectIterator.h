#pragma once

#include <nuvprn/datamanager/Data.h>
#include <nuvprn/rectangle/GRect.h>

namespace nuvprn::processor::raw::graphic::rectangle {

/// Walks a list of rectangles: init, then getRect and next while isUncompleted.
class ILGRectIterator
{
public:
    virtual bool init() = 0;
    virtual bool isUncompleted() = 0;
    virtual GRect* getRect() = 0;
    virtual void next() = 0;
    virtual void orientationTransform(type::CardOrientation orientation, unsigned width, unsigned height) = 0;
    virtual void standardTransform(unsigned value) = 0;
    virtual void debug() = 0;
    virtual ~ILGRectIterator() = default;
};

} // namespace nuvprn::processor::raw::graphic::rectangle
