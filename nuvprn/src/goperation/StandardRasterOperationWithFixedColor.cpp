/*
 * Takes near-black ink out of the source column by column, leaves one fixed colour in its place
 * and passes the original ink on for the target. _apply checks its inputs, settles on a rectangle
 * iterator, then loads each column of each rectangle, decides pixel by pixel and hands the result
 * to transferLine and storeLine. The decision loop speaks to those two calls through the base's
 * line buffers source_, movedPixels_, moved_ and changed_, so these have to be reset and loaded
 * again for each column.
 */
#include "goperation/StandardRasterOperationWithFixedColor.h"

#include <algorithm>

namespace nuvprn::processor::raw::goperation {

namespace keys = option::keys;

StandardRasterOperationWithFixedColor::StandardRasterOperationWithFixedColor(
    workflow::IGDataSupervisor* target)
    : GRasterOperationBase(target)
{
    logBirth(L"StandardRasterOperationWithFixedColor", this, target, log::LogType::TRACE, L"IGDataSupervisor",
             false, nullptr);
}

StandardRasterOperationWithFixedColor::~StandardRasterOperationWithFixedColor()
{
    logDeath(L"StandardRasterOperationWithFixedColor", this);
}

bool StandardRasterOperationWithFixedColor::_apply(workflow::IGDataSupervisor* source,
                                                   PixelFunction pixelFunction,
                                                   graphic::rectangle::ILGRectIterator* iterator,
                                                   CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    if (source == nullptr || pixelFunction == nullptr || target_ == nullptr) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[RAWPROCESSOR] [StandardRasterOperationWithFixedColor::apply] [WARNING - "
                                L"NULL input - return false]");
        return false;
    }
    option::IGDataOptions* options = source->getIGDataOptions();
    if (options == nullptr) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[RAWPROCESSOR] [StandardRasterOperationWithFixedColor::apply] [WARNING - "
                                L"NULL Options - return false]");
        return false;
    }
    graphic::MediaDefinition* media = source->getMedia();
    if (media == nullptr) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[RAWPROCESSOR] [StandardRasterOperationWithFixedColor::apply] [WARNING - "
                                L"NULL media - return false]");
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    const wchar_t* freeLine = L"[RAWPROCESSOR] [StandardRasterOperationWithFixedColor::apply] [MEM] "
                              L"[ILGRectIterator FREE - \tPTR: %lx]";
    graphic::rectangle::ILGRectIterator* own = nullptr;
    // own ends up non-null when the walk uses an iterator created for this call. It then takes
    // precedence over the caller's one, and it alone is handed to releaseIterator at the end.
    if (!prepareIterator(iterator, own, w, h,
                         L"[RAWPROCESSOR] [StandardRasterOperationWithFixedColor::apply] [MEM] [ALLOC - NEW "
                         L"TrivialLGRectIterator \tPTR: %lx]",
                         log::LogType::DEBUG, freeLine)) {
        return false;
    }
    graphic::rectangle::ILGRectIterator* it = own != nullptr ? own : iterator;
    // The fill colour is read once, so it is the same for all rectangles of the call. The cast
    // keeps the low eight bits: an option value of 256 would become 0.
    const auto fy = static_cast<unsigned char>(options->getOption(keys::BLACK_SUBSTITUTION_Y));
    const auto fm = static_cast<unsigned char>(options->getOption(keys::BLACK_SUBSTITUTION_M));
    const auto fc = static_cast<unsigned char>(options->getOption(keys::BLACK_SUBSTITUTION_C));
    const graphic::pixel::PixelLevels& levels =
        source->getPixelLevels() != nullptr ? *source->getPixelLevels() : graphic::pixel::IPixel::Defaults;
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [StandardRasterOperationWithFixedColor::apply] [Last Pixel - %u %u %u]", fy, fm, fc);
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [StandardRasterOperationWithFixedColor::apply] [BlackLevel - %u]",
        static_cast<unsigned>(levels.BlackLevel));
    while (it->isUncompleted()) {
        const graphic::rectangle::GRect* r = it->getRect();
        // Corners may come in either order and may lie outside the media. With w = 100, left = 120
        // and right = 20 give the half-open range 20 to 100; left = 150 and right = 200 give 100
        // to 100, which is empty.
        const int x0 = static_cast<int>(std::min(std::min(r->left, r->right), w));
        const int x1 = static_cast<int>(std::min(std::max(r->left, r->right), w));
        const int y0 = static_cast<int>(std::min(std::min(r->top, r->bottom), h));
        const int y1 = static_cast<int>(std::min(std::max(r->top, r->bottom), h));
        for (int x = x0; x < x1 && y0 < y1; ++x) {
            // The loop below sets marks but does not clear them, so without this reset a column
            // would inherit the marks of the one before it.
            resetMarks(y1 - y0);
            loadLine(source, false, x, y0, y1);
            for (int k = 0; k < y1 - y0; ++k) {
                // The mean is a whole-number division: at a black level of 253, a sum of 759 to
                // 761 gives 253 and counts as black, while 758 gives 252 and is left alone.
                if (isExcludedPixel(x, y0 + k) ||
                    (source_.y[k] + source_.m[k] + source_.c[k]) / 3 < levels.BlackLevel) {
                    continue;
                }
                moved_[k] = 1;
                // The original ink must be saved before source_ is overwritten, or the fill colour
                // would be recorded as the moved ink.
                movedPixels_.y[k] = source_.y[k];
                movedPixels_.m[k] = source_.m[k];
                movedPixels_.c[k] = source_.c[k];
                changed_[k] = 1;
                source_.y[k] = fy;
                source_.m[k] = fm;
                source_.c[k] = fc;
            }
            transferLine(pixelFunction, xFunction, yFunction, w, h, false, x, y0, y1);
            storeLine(source, false, x, y0, y1);
        }
        it->next();
    }
    releaseIterator(own, freeLine);
    return true;
}

} // namespace nuvprn::processor::raw::goperation
