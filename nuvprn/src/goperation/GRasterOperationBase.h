#pragma once

#include <vector>

#include "goperation/IGRasterOperation.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::goperation {

/// The frame of every raster operation: the excluding walk of apply, the common rectangle walk
/// and the line access that lets an operation process a whole line of pixels at once where the
/// pixel function and the coordinate functions are the known ones (identical results).
class GRasterOperationBase : public IGRasterOperation
{
public:
    explicit GRasterOperationBase(workflow::IGDataSupervisor* target);
    GRasterOperationBase(const GRasterOperationBase&) = delete;
    GRasterOperationBase& operator=(const GRasterOperationBase&) = delete;

    bool apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
               graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
               CoordinateFunction yFunction, bool exclude) override;
    bool isExcludedPixel(int x, int y) override;

    /// Largest raster (in pixels) for which an excluded-pixel map is made.
    static constexpr unsigned long MAX_MAP_PIXELS = 1ul << 26;

protected:
    /// The walk of one class; a null iterator means the whole media.
    virtual bool _apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                        graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                        CoordinateFunction yFunction) = 0;

    /// The pixel functions that line access knows.
    enum class PixelKind
    {
        COPY,
        BLACK_POINT,
        COLOR_BW,
        OTHER
    };
    static PixelKind kindOf(PixelFunction f);

    /// The three channels of one line.
    struct Channels
    {
        std::vector<unsigned char> y, m, c;
        void resize(int n)
        {
            y.resize(n);
            m.resize(n);
            c.resize(n);
        }
    };

    /// Reads (read) or writes the n pixels of `raster` that the coordinate functions map the line
    /// from (x, y) along x or y onto; false when the functions are not projections or the line is refused.
    static bool mappedLine(workflow::IGDataSupervisor* raster, bool read, Channels& line,
                           CoordinateFunction xFunction, CoordinateFunction yFunction, unsigned w, unsigned h,
                           int x, int y, bool alongX, int n);
    /// t = pixelFunction(t, s) over a line, for a known kind: s is classified as one-bit pixels
    /// (sourceMono: black where there is ink) or as colour pixels with `levels`; for a target of
    /// one-bit pixels (targetMono) every result is made 255 (black) or 0, as setPixel would store it.
    static void combine(PixelKind kind, int n, Channels& t, const Channels& s,
                        const graphic::pixel::PixelLevels& levels, bool sourceMono, bool targetMono);
    /// Whether a line path of this kind gives the pixel walk's result between these rasters: not a
    /// copy of one-bit pixels into colour pixels at black level 0, where a colour pixel holding no
    /// ink is black (setPixel stores the one-bit pixel's own value, a line only its inks).
    static bool linesFit(PixelKind kind, bool sourceMono, bool targetMono,
                         const graphic::pixel::PixelLevels& levels);

    /// Line step of the ordered and standard operations: one target column [y0, y1) at x, each
    /// source pixel first given its decision (`decide(x, y, s, k)` on entry k), then merged.
    /// `ownPixels`: the pixel walk hands the source's own pixels to the pixel function (else colour
    /// pixels of its inks).
    template <class Decide>
    bool columnLine(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                    CoordinateFunction xFunction, CoordinateFunction yFunction, unsigned w, unsigned h, int x,
                    int y0, int y1, Decide decide, bool ownPixels = true)
    {
        const int n = y1 - y0;
        sizeLines(static_cast<unsigned>(n > 0 ? n : 0));
        const PixelKind kind = kindOf(pixelFunction);
        if (n <= 0 || kind == PixelKind::OTHER || source->getPixelLevels() == nullptr ||
            source->getPixelLevels() != target_->getPixelLevels()) {
            return n <= 0 && kind != PixelKind::OTHER;
        }
        const bool sourceMono = ownPixels && source->hasMonochromePixels();
        const bool targetMono = target_->hasMonochromePixels();
        if (!linesFit(kind, sourceMono, targetMono, *source->getPixelLevels())) {
            return false;
        }
        if (!mappedLine(source, true, source_, xFunction, yFunction, w, h, x, y0, false, n)) {
            return false;
        }
        if (!targetLine(kind, x, y0, false, n)) {
            return false;
        }
        for (int k = 0; k < n; ++k) {
            decide(x, y0 + k, source_, k);
        }
        combine(kind, n, line_, source_, *source->getPixelLevels(), sourceMono, targetMono);
        return target_->writeLine(x, y0, false, n, line_.y.data(), line_.m.data(), line_.c.data());
    }

    /// The common walk: iterator set-up and release (logging the class's lines), then for every
    /// rectangle and column x either `line(x, y0, y1)` or, when that declines, `pixel(x, y)` per row.
    template <class Line, class Pixel>
    bool commonWalk(graphic::rectangle::ILGRectIterator* iterator, unsigned w, unsigned h,
                    const wchar_t* allocLine, log::LogType allocLevel, const wchar_t* freeLine, Line line,
                    Pixel pixel)
    {
        return blockWalk(
            iterator, w, h, allocLine, allocLevel, freeLine,
            [](const graphic::rectangle::GRect&) { return false; }, line, pixel);
    }

    /// The common walk where `block(rectangle)` may first process a whole non-empty rectangle at
    /// once (true), else its columns are walked.
    template <class Block, class Line, class Pixel>
    bool blockWalk(graphic::rectangle::ILGRectIterator* iterator, unsigned w, unsigned h,
                   const wchar_t* allocLine, log::LogType allocLevel, const wchar_t* freeLine, Block block,
                   Line line, Pixel pixel)
    {
        graphic::rectangle::ILGRectIterator* own = nullptr;
        if (!prepareIterator(iterator, own, w, h, allocLine, allocLevel, freeLine)) {
            return false;
        }
        graphic::rectangle::ILGRectIterator* it = own != nullptr ? own : iterator;
        sizeLines(w > h ? w : h);
        while (it->isUncompleted()) {
            graphic::rectangle::GRect* r = it->getRect();
            if (r->left < r->right && r->top < r->bottom && block(*r)) {
                it->next();
                continue;
            }
            for (unsigned x = r->left; x < r->right; ++x) {
                if (r->top < r->bottom &&
                    line(static_cast<int>(x), static_cast<int>(r->top), static_cast<int>(r->bottom))) {
                    continue;
                }
                for (unsigned y = r->top; y < r->bottom; ++y) {
                    pixel(static_cast<int>(x), static_cast<int>(y));
                }
            }
            it->next();
        }
        releaseIterator(own, freeLine);
        return true;
    }

    /// The target's media when source, pixel function and target are given (else null, silently)
    /// and the target has media (else null after `warning` at level 3).
    graphic::MediaDefinition* targetMedia(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                          const wchar_t* warning);

    /// Without a caller's iterator, makes the trivial one; false (nothing made) when init fails.
    bool prepareIterator(graphic::rectangle::ILGRectIterator* iterator,
                         graphic::rectangle::ILGRectIterator*& own, unsigned w, unsigned h,
                         const wchar_t* allocLine, log::LogType allocLevel, const wchar_t* freeLine);
    void releaseIterator(graphic::rectangle::ILGRectIterator* own, const wchar_t* freeLine);
    void sizeLines(unsigned n);
    /// Makes sure the target takes the line before anything is decided: reads it into line_ when
    /// the pixel function needs the target's values, else only probes its two ends.
    bool targetLine(PixelKind kind, int x, int y, bool alongX, int n);

    /// Life lines: "+name (self) \tDependancy: <supervisor>(target)[, IGDInvariantProcessor(p)]".
    static void logBirth(const wchar_t* name, const void* self, const void* target, log::LogType level,
                         const wchar_t* supervisorWord, bool withInvariant, const void* invariant);
    static void logDeath(const wchar_t* name, const void* self);

    /// Source lines of the covering operations: positions [lo, hi) of column `line` (isRow false)
    /// or row `line`, read into source_ by line access or pixel by pixel.
    void loadLine(workflow::IGDataSupervisor* source, bool isRow, int line, int lo, int hi);
    /// Writes back the positions of the loaded line marked in changed_, as colour pixels (a
    /// one-bit source gets their black-or-white classification; the line is left so).
    void storeLine(workflow::IGDataSupervisor* source, bool isRow, int line, int lo, int hi);
    /// Transfers the pixels recorded in moved_ (their values in movedPixels_) to the target at the
    /// positions the coordinate functions give (source media w × h).
    void transferLine(PixelFunction pixelFunction, CoordinateFunction xFunction, CoordinateFunction yFunction,
                      unsigned w, unsigned h, bool isRow, int line, int lo, int hi);
    /// Clears the change and move marks for a line of n positions.
    void resetMarks(int n);
    /// True while an excluding apply runs (isExcludedPixel can then be true).
    bool hasExcludedPixels() const { return !excluded_.empty(); }

    workflow::IGDataSupervisor* const target_;
    std::vector<char> changed_;
    std::vector<char> moved_;
    Channels movedPixels_;
    Channels source_; ///< line buffers of the source
    Channels line_;   ///< line buffers of the target

private:
    std::vector<char> excluded_;
    unsigned mapWidth_ = 0;
    unsigned mapHeight_ = 0;
};

} // namespace nuvprn::processor::raw::goperation
