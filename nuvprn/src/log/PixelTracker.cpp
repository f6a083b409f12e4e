#include "log/PixelTracker.h"

#include <nuvprn/log/InternalLog.h>

#include <mutex>

namespace nuvprn::log {

namespace {

struct TrackerState
{
    std::mutex mutex;
    std::vector<std::pair<int, int>> positions;
};

TrackerState& state()
{
    static TrackerState shared;
    return shared;
}

} // namespace

void PixelTracker::addTrackedPixel(int x, int y)
{
    std::lock_guard lock(state().mutex);
    state().positions.emplace_back(x, y);
}

void PixelTracker::clearTrackedPixels()
{
    std::lock_guard lock(state().mutex);
    state().positions.clear();
}

std::vector<std::pair<int, int>> PixelTracker::getTrackedPixels()
{
    std::lock_guard lock(state().mutex);
    return state().positions;
}

void PixelTracker::logSource(const wchar_t* sourceKind, const void* source)
{
    InternalLog::print(DEBUG, L"[RAWPROCESSOR] [PixelTracker::trackPixel] with %ls %ld", sourceKind,
                       static_cast<long>(logPtr(source)));
}

void PixelTracker::logPixel(const wchar_t* label, int x, int y, unsigned y8, unsigned m8, unsigned c8,
                            bool dark, bool black)
{
    InternalLog::print(
        DEBUG,
        L"[RAWPROCESSOR] [PixelTracker] [%ls] pixel (x=%d, y=%d) ==> Y=%u, M=%u, C=%u, Dark=%d, Black=%d",
        label, x, y, y8, m8, c8, dark ? 1 : 0, black ? 1 : 0);
}

} // namespace nuvprn::log
