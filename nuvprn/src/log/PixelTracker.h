#pragma once

#include <utility>
#include <vector>

namespace nuvprn::log {

// Pixel positions whose colour the raster and graphic steps log before they
// run, as DEBUG lines. The list is process-wide and guarded.
class PixelTracker
{
public:
    static void addTrackedPixel(int x, int y);
    static void clearTrackedPixels();
    // The tracked positions, in the order they were added.
    static std::vector<std::pair<int, int>> getTrackedPixels();

    // Logs one pixel's values: "[RAWPROCESSOR] [PixelTracker] [<label>] pixel
    // (x=.., y=..) ==> Y=.., M=.., C=.., Dark=.., Black=..". `Pixel` offers
    // getY/getM/getC/isDark/isBlack (the processor's pixel interface).
    template <class Pixel>
    static void trackSinglePixel(int x, int y, Pixel& pixel, const wchar_t* label)
    {
        logPixel(label, x, y, pixel.getY(), pixel.getM(), pixel.getC(), pixel.isDark(), pixel.isBlack());
    }

    // Logs the source ("[RAWPROCESSOR] [PixelTracker::trackPixel] with <kind>
    // <address>"), then, unless it is null, every tracked position as the
    // source reports it through getPixel(x, y, &pixel) into a fresh `Pixel`.
    template <class Pixel, class Source>
    static void trackPixels(Source* source, const wchar_t* sourceKind, const wchar_t* label)
    {
        logSource(sourceKind, source);
        if (source == nullptr) {
            return;
        }
        for (const auto& [x, y] : getTrackedPixels()) {
            Pixel pixel;
            source->getPixel(x, y, &pixel);
            trackSinglePixel(x, y, pixel, label);
        }
    }

    static void logSource(const wchar_t* sourceKind, const void* source);
    static void logPixel(const wchar_t* label, int x, int y, unsigned y8, unsigned m8, unsigned c8, bool dark,
                         bool black);
};

} // namespace nuvprn::log
