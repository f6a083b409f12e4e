#include "goperation/FloydRasterOperation.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "alloc/Allocator.h"

namespace nuvprn::processor::raw::goperation {

using graphic::pixel::PixelColor::BLACK;
using graphic::pixel::PixelColor::WHITE;

namespace {
/// Largest target width for which the error rows are made.
constexpr unsigned MAX_WIDTH = 1u << 20;

/// The decision for ink plus carried error v at column x, and its error spread to the row below
/// (b) and, returned in e7, to the right.
inline bool decide(int v, int* b, unsigned x, int& e7)
{
    const bool light = v >= -127 && v <= 127;
    const int e = light ? v : v - 255;
    const int e3 = (3 * e) / 16;
    const int e5 = (5 * e) / 16;
    e7 = (7 * e) / 16;
    b[x] += e5;
    b[x + 1] += e - e3 - e5 - e7;
    if (x >= 1) {
        b[x - 1] += e3;
    }
    return light;
}

/// The decision for ink c at column x with the error carried in `a`, then the error spread to the
/// right (a) and the row below (b).
inline bool diffuse(int* a, int* b, unsigned x, int c)
{
    int e7 = 0;
    const bool light = decide(a[x] + c, b, x, e7);
    a[x + 1] += e7;
    return light;
}

/// diffuse over a whole row, each ink of `c` replaced by its decision (255 light, 0 dark). The
/// error carried to the right stays in a register: A[x] is read once, after the share from x − 1,
/// and no entry of A is read again before the row below replaces it.
void diffuseLine(const int* a, int* b, unsigned w, unsigned char* c)
{
    int carried = w > 0 ? a[0] : 0;
    for (unsigned x = 0; x < w; ++x) {
        int e7 = 0;
        const bool light = decide(carried + c[x], b, x, e7);
        carried = a[x + 1] + e7;
        c[x] = light ? 255 : 0;
    }
}
} // namespace

FloydRasterOperation::FloydRasterOperation(workflow::IGDataSupervisor* target) : GRasterOperationBase(target)
{
    logBirth(L"FloydRasterOperation", this, target, log::LogType::TRACE, L"datamanager::IGDataSupervisor",
             false, nullptr);
}

FloydRasterOperation::~FloydRasterOperation()
{
    logDeath(L"FloydRasterOperation", this);
}

bool FloydRasterOperation::writeDecisions(PixelKind kind, int n, int row,
                                          const graphic::pixel::PixelLevels& levels)
{
    if (kind != PixelKind::COLOR_BW) {
        std::copy_n(source_.c.data(), n, source_.y.data());
        std::copy_n(source_.c.data(), n, source_.m.data());
        combine(kind, n, line_, source_, levels);
        return target_->writeLine(0, row, true, n, line_.y.data(), line_.m.data(), line_.c.data());
    }
    // The decisions are grey (Y = M = C), and so is their black-or-white copy: one channel holds
    // all three.
    const int blackSum = 3 * levels.BlackLevel;
    const unsigned char* __restrict decided = source_.c.data();
    unsigned char* __restrict grey = line_.c.data();
    for (int k = 0; k < n; ++k) {
        grey[k] = 3 * decided[k] >= blackSum ? 0 : 255;
    }
    return target_->writeLine(0, row, true, n, grey, grey, grey);
}

bool FloydRasterOperation::_apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                  graphic::rectangle::ILGRectIterator*, CoordinateFunction xFunction,
                                  CoordinateFunction yFunction)
{
    graphic::MediaDefinition* media =
        targetMedia(source, pixelFunction,
                    L"[RAWPROCESSOR] [FloydRasterOperation::apply] [WARNING - NULL media - return false]");
    if (media == nullptr) {
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    const unsigned rowBytes = (w + 16) * sizeof(int);
    unsigned char* rowA = w <= MAX_WIDTH ? alloc::Allocator::alloc(rowBytes) : nullptr;
    unsigned char* rowB = rowA != nullptr ? alloc::Allocator::alloc(rowBytes) : nullptr;
    if (rowA == nullptr || rowB == nullptr) {
        log::InternalLog::print(
            log::LogType::ERROR,
            L"[RAWPROCESSOR] [FloydRasterOperation::apply] [ERROR - Allocation Error - return false]");
        if (rowA != nullptr) {
            alloc::Allocator::dealloc(rowA);
        }
        return false;
    }
    std::memset(rowA, 0, rowBytes);
    std::memset(rowB, 0, rowBytes);
    int* a = reinterpret_cast<int*>(rowA);
    int* b = reinterpret_cast<int*>(rowB);
    const PixelKind kind = kindOf(pixelFunction);
    const bool lines = kind != PixelKind::OTHER && source->getPixelLevels() == target_->getPixelLevels();
    sizeLines(w);
    const int n = static_cast<int>(w);
    for (unsigned y = 0; y < h; ++y) {
        const int row = static_cast<int>(y);
        if (lines && mappedLine(source, true, source_, xFunction, yFunction, w, h, 0, row, true, n) &&
            targetLine(kind, 0, row, true, n)) {
            diffuseLine(a, b, w, source_.c.data());
            if (!writeDecisions(kind, n, row, *source->getPixelLevels())) {
                // The row's decisions are made: merge them pixel by pixel instead.
                for (unsigned x = 0; x < w; ++x) {
                    graphic::pixel::IPixel* s =
                        source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
                    s->set(source_.c[x] != 0 ? BLACK : WHITE);
                    graphic::pixel::IPixel* t = target_->getPixel(static_cast<int>(x), row);
                    target_->setPixel(static_cast<int>(x), row, pixelFunction(t, s));
                }
            }
        } else {
            for (unsigned x = 0; x < w; ++x) {
                graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
                s->set(diffuse(a, b, x, s->getC()) ? BLACK : WHITE);
                graphic::pixel::IPixel* t = target_->getPixel(static_cast<int>(x), row);
                target_->setPixel(static_cast<int>(x), row, pixelFunction(t, s));
            }
        }
        // B becomes the current row and the old row, cleared, the next one.
        std::swap(a, b);
        std::memset(b, 0, rowBytes);
    }
    alloc::Allocator::dealloc(rowA);
    alloc::Allocator::dealloc(rowB);
    return true;
}

} // namespace nuvprn::processor::raw::goperation
