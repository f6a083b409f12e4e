/*
 * Runs a raster operation around a subclass's _apply and supplies the helpers it works with. apply
 * turns excluded rectangles into a pixel map that isExcludedPixel consults while _apply runs, then
 * drops the map. For line access, a subclass classifies its pixel function with kindOf, checks
 * linesFit, sizes the shared buffers with sizeLines, then reads through mappedLine and targetLine
 * before combine merges the lines. Where a step refuses, the subclass has to fall back to single
 * pixels. source_, line_ and the map are members, so one object cannot serve two runs at once.
 */
#include "goperation/GRasterOperationBase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "goperation/PixelOperation.h"
#include "graphic/Projections.h"
#include "graphic/pixel/ColorPixel.h"
#include "graphic/rectangle/TrivialLGRectIterator.h"
#include "log/PixelTracker.h"

namespace nuvprn::processor::raw::goperation {

using graphic::rectangle::GRect;
using graphic::rectangle::ILGRectIterator;

GRasterOperationBase::GRasterOperationBase(workflow::IGDataSupervisor* target) : target_(target) {}

bool GRasterOperationBase::apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                 ILGRectIterator* iterator, CoordinateFunction xFunction,
                                 CoordinateFunction yFunction, bool exclude)
{
    const std::string name = getName();
    const std::wstring label(name.begin(), name.end());
    log::InternalLog::print(log::LogType::DEBUG, L"[RAWPROCESSOR] [GRasterOperationBase::apply] START");
    log::PixelTracker::trackPixels<graphic::pixel::ColorPixel>(source, L"IGDataSupervisor", label.c_str());
    // A map left over from an earlier run would make isExcludedPixel reject pixels in this one.
    excluded_.clear();
    mapWidth_ = mapHeight_ = 0;
    bool result = false;
    graphic::MediaDefinition* media = source != nullptr ? source->getMedia() : nullptr;
    const bool excluding = source != nullptr && iterator != nullptr && exclude && media != nullptr;
    // The cast widens before multiplying: where unsigned long has 64 bits, 70000 x 70000 gives 4.9
    // billion instead of wrapping at 32 bits and passing the limit.
    if (excluding && static_cast<unsigned long>(media->width) * media->height > MAX_MAP_PIXELS) {
        // Without the map the excluded areas would be processed: refuse instead.
        log::InternalLog::print(
            log::LogType::WARNING,
            L"[RAWPROCESSOR] [GRasterOperationBase::apply] [WARNING - media too large for excluded "
            L"regions (%lu x %lu) - return false]",
            static_cast<unsigned long>(media->width), static_cast<unsigned long>(media->height));
        result = false;
    } else if (excluding) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            L"[RAWPROCESSOR] [GRasterOperationBase::apply] [Excluded regions will be defined]");
        const unsigned w = media->width;
        const unsigned h = media->height;
        excluded_.assign(static_cast<size_t>(w) * h, 0);
        iterator->init();
        while (iterator->isUncompleted()) {
            const GRect* r = iterator->getRect();
            // Edges may come in either order and may lie outside the media. With left 30, right 10
            // and width 20, x0 is 10 and x1 is 20, so columns 10 to 19 are marked; the upper edge
            // is exclusive. A rectangle wholly outside gives an empty range.
            const unsigned x0 = std::min(std::min(r->left, r->right), w);
            const unsigned x1 = std::min(std::max(r->left, r->right), w);
            const unsigned y0 = std::min(std::min(r->top, r->bottom), h);
            const unsigned y1 = std::min(std::max(r->top, r->bottom), h);
            for (unsigned x = x0; x < x1; ++x) {
                // The map is stored column by column, so one column's span is contiguous: height
                // 100, x = 2, y0 = 5 and y1 = 8 set entries 205 to 207. isExcludedPixel must use
                // the same x * height + y layout. Overlapping rectangles merely set an entry
                // again.
                std::fill_n(excluded_.begin() + static_cast<long>(x) * h + y0, y1 - y0, 1);
            }
            iterator->next();
        }
        // isExcludedPixel treats every pixel as outside while these are 0, so they must be set
        // before _apply runs.
        mapWidth_ = w;
        mapHeight_ = h;
        // The iterator has been used up as the list of exclusions. Passing null lets
        // prepareIterator supply one built from the full width and height, with the map deciding
        // what is skipped.
        result = _apply(source, pixelFunction, nullptr, xFunction, yFunction);
        excluded_.clear();
        excluded_.shrink_to_fit();
        mapWidth_ = mapHeight_ = 0;
    } else {
        result = _apply(source, pixelFunction, iterator, xFunction, yFunction);
    }
    log::PixelTracker::trackPixels<graphic::pixel::ColorPixel>(source, L"IGDataSupervisor", label.c_str());
    log::InternalLog::print(log::LogType::DEBUG, L"[RAWPROCESSOR] [GRasterOperationBase::apply] END");
    return result;
}

// Answers from the map apply built. With no map, or for coordinates outside it, the pixel counts
// as not excluded; the range checks come first because the index is not checked again.
bool GRasterOperationBase::isExcludedPixel(int x, int y)
{
    if (excluded_.empty() || x < 0 || y < 0 || static_cast<unsigned>(x) >= mapWidth_ ||
        static_cast<unsigned>(y) >= mapHeight_) {
        return false;
    }
    return excluded_[static_cast<size_t>(x) * mapHeight_ + y] != 0;
}

// Recognises the pixel function by its address. Only the three functions named here have a line
// version in combine; for OTHER the caller must call the function pixel by pixel.
GRasterOperationBase::PixelKind GRasterOperationBase::kindOf(PixelFunction f)
{
    if (f == &PixelOperation::copy) {
        return PixelKind::COPY;
    }
    if (f == &PixelOperation::copyBlackPoint) {
        return PixelKind::BLACK_POINT;
    }
    if (f == &PixelOperation::copyColorBW) {
        return PixelKind::COLOR_BW;
    }
    return PixelKind::OTHER;
}

namespace {
/// Reverses the first n bytes of a line, eight bytes at a time from both ends.
void reverseLine(std::vector<unsigned char>& line, int n)
{
    unsigned char* p = line.data();
    int lo = 0, hi = n;
    // At least 16 bytes must remain so that the two blocks do not overlap. For n = 20 one round
    // swaps bytes 0–7 with 12–19, and std::reverse finishes 8–11. The byte swap reverses the order
    // inside each block, and memcpy allows any alignment.
    for (; hi - lo >= 16; lo += 8, hi -= 8) {
        std::uint64_t front = 0, back = 0;
        std::memcpy(&front, p + lo, 8);
        std::memcpy(&back, p + hi - 8, 8);
        front = __builtin_bswap64(front);
        back = __builtin_bswap64(back);
        std::memcpy(p + lo, &back, 8);
        std::memcpy(p + hi - 8, &front, 8);
    }
    std::reverse(p + lo, p + hi);
}

/// +1 or −1 for a projection on the given axis, 0 for any other function.
int directionOf(CoordinateFunction f, bool xAxis)
{
    // The axis matters: the second projection passed as the x function gives 0, so swapped axes
    // are not taken for a straight line.
    if (xAxis) {
        return f == &graphic::proj1 ? 1 : (f == &graphic::negLproj1 ? -1 : 0);
    }
    return f == &graphic::proj2 ? 1 : (f == &graphic::negLproj2 ? -1 : 0);
}
} // namespace

// Reads or writes the n raster pixels that correspond to a run starting at (x, y), keeping `line`
// in the caller's order. Only the start is mapped; the rest follows from the direction. If the
// start maps to column 89 on a mirrored axis and n is 10, columns 80 to 89 are accessed and
// reversed, so entry 0 belongs to column 89. False means an unsupported mapping, an empty run or a
// refusal by the raster. The buffers must hold n entries.
bool GRasterOperationBase::mappedLine(workflow::IGDataSupervisor* raster, bool read, Channels& line,
                                      CoordinateFunction xFunction, CoordinateFunction yFunction, unsigned w,
                                      unsigned h, int x, int y, bool alongX, int n)
{
    const int dx = directionOf(xFunction, true);
    const int dy = directionOf(yFunction, false);
    // Both directions must be known, though only one runs along the line: the other function must
    // stay constant over it.
    if (dx == 0 || dy == 0 || n <= 0) {
        return false;
    }
    int sx = static_cast<int>(xFunction(static_cast<unsigned>(x), static_cast<unsigned>(y), w, h));
    int sy = static_cast<int>(yFunction(static_cast<unsigned>(x), static_cast<unsigned>(y), w, h));
    const int d = alongX ? dx : dy;
    if (d < 0) {
        (alongX ? sx : sy) -= n - 1;
        // A write needs raster order beforehand; a read is put right afterwards.
        if (!read) {
            reverseLine(line.y, n);
            reverseLine(line.m, n);
            reverseLine(line.c, n);
        }
    }
    const bool ok = read ? raster->readLine(sx, sy, alongX, n, line.y.data(), line.m.data(), line.c.data())
                         : raster->writeLine(sx, sy, alongX, n, line.y.data(), line.m.data(), line.c.data());
    // After a write the lines are turned back even on failure, so the caller can still use its
    // data for a fallback. A failed read has nothing worth reversing.
    if (d < 0 && (read ? ok : true)) {
        reverseLine(line.y, n);
        reverseLine(line.m, n);
        reverseLine(line.c, n);
    }
    return ok;
}

// Rules out one case: copying one-bit pixels to a colour target at black level 0. There a colour
// pixel with sum 0 already counts as black, while a one-bit pixel without ink is white, so the
// same channel values would change their meaning.
bool GRasterOperationBase::linesFit(PixelKind kind, bool sourceMono, bool targetMono,
                                    const graphic::pixel::PixelLevels& levels)
{
    return !(kind == PixelKind::COPY && sourceMono && !targetMono && levels.BlackLevel == 0);
}

// Merges n source pixels `s` into target line `t` as the recognised pixel function would. For
// BLACK_POINT `t` must already hold the target's pixels, which targetLine loads; the other kinds
// overwrite it completely.
void GRasterOperationBase::combine(PixelKind kind, int n, Channels& t, const Channels& s,
                                   const graphic::pixel::PixelLevels& levels, bool sourceMono,
                                   bool targetMono)
{
    // A colour pixel is black when the whole part of its mean reaches the level: sum ≥ 3 × level.
    // A one-bit pixel's channels are 0 or 255 alike: it is black when it holds ink, sum ≥ 1.
    const int blackSum = sourceMono ? 1 : 3 * levels.BlackLevel;
    // The six lines are distinct buffers.
    const unsigned char* __restrict sy = s.y.data();
    const unsigned char* __restrict sm = s.m.data();
    const unsigned char* __restrict sc = s.c.data();
    unsigned char* __restrict ty = t.y.data();
    unsigned char* __restrict tm = t.m.data();
    unsigned char* __restrict tc = t.c.data();
    // Every target pixel one of two values, by the source pixel's classification.
    const auto classify = [&](unsigned char black, unsigned char white) {
        for (int k = 0; k < n; ++k) {
            // The sum is computed as int, so 765 fits. At black level 100 the limit is 300:
            // channels 100, 100, 100 are black, while 100, 100, 99 are not.
            const unsigned char v = sy[k] + sm[k] + sc[k] >= blackSum ? black : white;
            ty[k] = v;
            tm[k] = v;
            tc[k] = v;
        }
    };
    switch (kind) {
    case PixelKind::COPY:
        if (targetMono) {
            // setPixel stores the source pixel's own classification.
            classify(255, 0);
            break;
        }
        std::copy_n(sy, n, ty);
        std::copy_n(sm, n, tm);
        std::copy_n(sc, n, tc);
        break;
    case PixelKind::BLACK_POINT:
        // Pixels that are not black leave the target entry untouched.
        for (int k = 0; k < n; ++k) {
            if (sy[k] + sm[k] + sc[k] >= blackSum) {
                ty[k] = tm[k] = tc[k] = 255;
            }
        }
        break;
    default:
        // Black becomes 0 and everything else 255, the reverse of the one-bit copy above. OTHER
        // would land here too, so callers must filter it out first.
        classify(0, 255);
        break;
    }
}

graphic::MediaDefinition* GRasterOperationBase::targetMedia(workflow::IGDataSupervisor* source,
                                                            PixelFunction pixelFunction,
                                                            const wchar_t* warning)
{
    // A missing argument returns null without a log line; only missing media is reported.
    if (source == nullptr || pixelFunction == nullptr || target_ == nullptr) {
        return nullptr;
    }
    graphic::MediaDefinition* media = target_->getMedia();
    if (media == nullptr) {
        log::InternalLog::print(log::LogType::WARNING, L"%ls", warning);
    }
    return media;
}

// Readies the caller's iterator, or creates one from w and h when none is given. `own` is set only
// for the created one, which the caller must hand to releaseIterator; a passed iterator stays the
// caller's property.
bool GRasterOperationBase::prepareIterator(ILGRectIterator* iterator, ILGRectIterator*& own, unsigned w,
                                           unsigned h, const wchar_t* allocLine, log::LogType allocLevel,
                                           const wchar_t* freeLine)
{
    own = nullptr;
    if (iterator != nullptr) {
        return iterator->init();
    }
    own = new graphic::rectangle::TrivialLGRectIterator(static_cast<int>(w), static_cast<int>(h));
    // allocLine and freeLine serve as format strings, so each must take exactly one %lx argument,
    // the pointer.
    log::InternalLog::print(allocLevel, allocLine, reinterpret_cast<unsigned long>(own));
    if (!own->init()) {
        // Freed here so that a false result leaves the caller nothing to release.
        releaseIterator(own, freeLine);
        own = nullptr;
        return false;
    }
    return true;
}

void GRasterOperationBase::releaseIterator(ILGRectIterator* own, const wchar_t* freeLine)
{
    // Null means the caller's own iterator was used, so this can be called after either outcome.
    if (own == nullptr) {
        return;
    }
    log::InternalLog::print(log::LogType::TRACE, freeLine, reinterpret_cast<unsigned long>(own));
    delete own;
}

// Checks that the target can supply the run. BLACK_POINT loads it into line_, which sizeLines must
// have sized. Other kinds overwrite the target, so only the two end pixels are probed and their
// values dropped: x = 10 with n = 5 along x probes 10 and 14. The later write can still be
// refused.
bool GRasterOperationBase::targetLine(PixelKind kind, int x, int y, bool alongX, int n)
{
    if (kind == PixelKind::BLACK_POINT) {
        return target_->readLine(x, y, alongX, n, line_.y.data(), line_.m.data(), line_.c.data());
    }
    unsigned char probe[3];
    return target_->readLine(x, y, alongX, 1, &probe[0], &probe[1], &probe[2]) &&
           target_->readLine(alongX ? x + n - 1 : x, alongX ? y : y + n - 1, alongX, 1, &probe[0], &probe[1],
                             &probe[2]);
}

void GRasterOperationBase::sizeLines(unsigned n)
{
    // Both buffers grow together, so one size check covers them. They never shrink here and may be
    // longer than the current run, which is why n is passed along separately.
    if (source_.y.size() < n) {
        source_.resize(static_cast<int>(n));
        line_.resize(static_cast<int>(n));
    }
}

} // namespace nuvprn::processor::raw::goperation

namespace nuvprn::processor::raw::goperation {

void GRasterOperationBase::logBirth(const wchar_t* name, const void* self, const void* target,
                                    log::LogType level, const wchar_t* supervisorWord, bool withInvariant,
                                    const void* invariant)
{
    wchar_t text[512];
    if (withInvariant) {
        std::swprintf(text, 512,
                      L"[RAWPROCESSOR] [%ls::%ls] [Object LifeLine] [+%ls (%lx) \tDependancy: %ls(%lx), "
                      L"IGDInvariantProcessor(%lx)]",
                      name, name, name, reinterpret_cast<unsigned long>(self), supervisorWord,
                      reinterpret_cast<unsigned long>(target), reinterpret_cast<unsigned long>(invariant));
    } else {
        std::swprintf(text, 512,
                      L"[RAWPROCESSOR] [%ls::%ls] [Object LifeLine] [+%ls (%lx) \tDependancy: %ls(%lx)]",
                      name, name, name, reinterpret_cast<unsigned long>(self), supervisorWord,
                      reinterpret_cast<unsigned long>(target));
    }
    // The finished text goes in as an argument, not as the format, so a percent sign in a name is
    // printed literally.
    log::InternalLog::print(level, L"%ls", text);
}

// Only formats the address and never reads the object, so a destructor may call it.
void GRasterOperationBase::logDeath(const wchar_t* name, const void* self)
{
    log::InternalLog::print(log::LogType::TRACE, L"[RAWPROCESSOR] [%ls::~%ls] [Object LifeLine] [-%ls (%lx)]",
                            name, name, name, reinterpret_cast<unsigned long>(self));
}

} // namespace nuvprn::processor::raw::goperation
