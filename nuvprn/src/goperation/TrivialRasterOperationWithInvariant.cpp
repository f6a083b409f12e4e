/*
 * Walks the target and hands its pixels to an invariant processor, by column stretch or by single
 * pixel as commonWalk calls for. Pixels are read at the position given by xFunction and yFunction,
 * but reported under the unprojected x and y of the walk. The processor gathers the outcome across
 * the whole walk, so its counters are reset once before the walk starts.
 */
#include "goperation/TrivialRasterOperationWithInvariant.h"

#include "graphic/pixel/ColorPixel.h"

namespace nuvprn::processor::raw::goperation {

TrivialRasterOperationWithInvariant::TrivialRasterOperationWithInvariant(
    workflow::IGDataSupervisor* target, invariant::IGDInvariantProcessor* processor)
    : GRasterOperationBase(target), processor_(processor)
{
    logBirth(L"TrivialRasterOperationWithInvariant", this, target, log::LogType::TRACE, L"IGDataSupervisor",
             true, processor);
}

// Only logs: the processor is not deleted here and must stay valid for as long as _apply can be
// called.
TrivialRasterOperationWithInvariant::~TrivialRasterOperationWithInvariant()
{
    logDeath(L"TrivialRasterOperationWithInvariant", this);
}

bool TrivialRasterOperationWithInvariant::_apply(workflow::IGDataSupervisor*, PixelFunction pixelFunction,
                                                 graphic::rectangle::ILGRectIterator* iterator,
                                                 CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [TrivialRasterOperationWithInvariant::apply] [TrivialLGRectIterator \tPTR: %lx]",
        reinterpret_cast<unsigned long>(iterator));
    // pixelFunction is required although neither callback calls it; a null one ends the operation
    // here.
    if (pixelFunction == nullptr || target_ == nullptr || processor_ == nullptr) {
        return false;
    }
    graphic::MediaDefinition* media = target_->getMedia();
    if (media == nullptr) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[RAWPROCESSOR] [TrivialRasterOperationWithInvariant::apply] [WARNING - "
                                L"NULL Parameter - return false]");
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    // The reset comes after the checks, so a call refused above leaves the counters of the
    // previous walk untouched.
    processor_->resetCounters();
    // One scratch pixel, carrying the target's levels, serves each single-pixel read of this walk.
    graphic::pixel::ColorPixel work(target_->getPixelLevels());
    return commonWalk(
        iterator, w, h,
        L"[RAWPROCESSOR] [TrivialRasterOperationWithInvariant::apply] [MEM] [ALLOC - NEW "
        L"TrivialLGRectIterator \tPTR: %lx]",
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [TrivialRasterOperationWithInvariant::apply] [MEM] [ILGRectIterator FREE - \tPTR: "
        L"%lx]",
        [&](int x, int y0, int y1) {
            // y1 is exclusive: y0 = 10 and y1 = 14 give the four rows 10 to 13.
            const int n = y1 - y0;
            sizeLines(static_cast<unsigned>(n));
            // A stretch that cannot be mapped returns before the processor sees it, so stale
            // contents of line_ are not counted.
            if (!mappedLine(target_, true, line_, xFunction, yFunction, w, h, x, y0, false, n)) {
                return false;
            }
            processor_->updateInvariantByColumn(x, y0, n, line_.y.data(), line_.m.data(), line_.c.data());
            return true;
        },
        [&](int x, int y) {
            target_->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h), &work);
            processor_->updateInvariantByPixel(x, y, &work);
        });
}

} // namespace nuvprn::processor::raw::goperation
