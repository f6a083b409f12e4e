/*
 * Turns the source into a two-level picture and merges it into the target held by the base class.
 * commonWalk drives the work through two callbacks, one for a stretch of a column and one for a
 * single pixel. Both read the source at the projected position, apply the same comparison and pass
 * the outcome to pixelFunction. A change to the rule must therefore be made in both callbacks, or
 * the two paths give different pictures.
 */
#include "goperation/ThresholdingRasterOperation.h"

namespace nuvprn::processor::raw::goperation {

using graphic::pixel::PixelColor::BLACK;
using graphic::pixel::PixelColor::WHITE;

ThresholdingRasterOperation::ThresholdingRasterOperation(workflow::IGDataSupervisor* target)
    : GRasterOperationBase(target)
{
    logBirth(L"ThresholdingRasterOperation", this, target, log::LogType::TRACE, L"IGDataSupervisor", false,
             nullptr);
}

ThresholdingRasterOperation::~ThresholdingRasterOperation()
{
    logDeath(L"ThresholdingRasterOperation", this);
}

bool ThresholdingRasterOperation::_apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                         graphic::rectangle::ILGRectIterator* iterator,
                                         CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    // The levels come from the target, not the source; a null target or one without levels falls
    // back to the defaults.
    const graphic::pixel::PixelLevels* levels = target_ != nullptr ? target_->getPixelLevels() : nullptr;
    const int threshold = (levels != nullptr ? *levels : graphic::pixel::IPixel::Defaults).Threshold;
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[RAWPROCESSOR] [ThresholdingRasterOperation::apply] [threshold value:%d)]",
                            threshold);
    graphic::MediaDefinition* media = target_ != nullptr ? target_->getMedia() : nullptr;
    // A null target needs no test of its own, because it has already left media null.
    if (source == nullptr || pixelFunction == nullptr || media == nullptr) {
        log::InternalLog::print(
            log::LogType::WARNING,
            L"[RAWPROCESSOR] [ThresholdingRasterOperation::apply] [WARNING - NULL Parameter - return false]");
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    return commonWalk(
        iterator, w, h,
        L"[RAWPROCESSOR] [ThresholdingRasterOperation::apply] [MEM] [ALLOC - NEW TrivialLGRectIterator "
        L"\tPTR: %lx]",
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [ThresholdingRasterOperation::apply] [MEM] [ILGRectIterator FREE - \tPTR: %lx]",
        [&](int x, int y0, int y1) {
            return columnLine(source, pixelFunction, xFunction, yFunction, w, h, x, y0, y1,
                              [threshold](int, int, Channels& s, int k) {
                                  // The comparison is evaluated before s.c[k] is overwritten, and
                                  // all three channels get its result. With threshold 128, C = 127
                                  // gives 128 and so 255, while C = 128 gives 127 and so 0.
                                  s.y[k] = s.m[k] = s.c[k] = 255 - s.c[k] >= threshold ? 255 : 0;
                              });
        },
        [&](int x, int y) {
            graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
            s->set(255 - s->getC() >= threshold ? BLACK : WHITE);
            graphic::pixel::IPixel* t = target_->getPixel(x, y);
            target_->setPixel(x, y, pixelFunction(t, s));
        });
}

} // namespace nuvprn::processor::raw::goperation
