/*
 * Supplies a single full-raster rectangle through the same interface as a real list, so a caller's
 * loop runs exactly once. No black level is touched, and init does nothing but log the rectangle.
 */
#include "graphic/rectangle/TrivialLGRectIterator.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::graphic::rectangle {

// A negative side is clamped to 0 before the cast, which would otherwise turn -1 into a huge
// unsigned value. Right and bottom receive the width and height themselves, so a 100 by 50 raster
// gives (0, 0, 100, 50).
TrivialLGRectIterator::TrivialLGRectIterator(int w, int h)
    : rect_(0, 0, static_cast<unsigned>(w > 0 ? w : 0), static_cast<unsigned>(h > 0 ? h : 0), 0, -1)
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [TrivialLGRectIterator::TrivialLGRectIterator] [Object "
                            L"LifeLine] [+TrivialLGRectIterator (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

TrivialLGRectIterator::~TrivialLGRectIterator()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [TrivialLGRectIterator::~TrivialLGRectIterator] [Object "
                            L"LifeLine] [-TrivialLGRectIterator (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

bool TrivialLGRectIterator::init()
{
    debug();
    return true;
}

void TrivialLGRectIterator::debug()
{
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [TrivialLGRectIterator::debug] [Trivial Rect list - RECT(%ld, %ld, %ld, %ld)]",
        static_cast<long>(rect_.left), static_cast<long>(rect_.top), static_cast<long>(rect_.right),
        static_cast<long>(rect_.bottom));
}

} // namespace nuvprn::processor::raw::graphic::rectangle
