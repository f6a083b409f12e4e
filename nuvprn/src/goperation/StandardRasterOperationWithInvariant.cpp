/*
 * Copies source pixels to the target through the pixel function and shows the source colours to an
 * invariant processor on the way. _apply gives commonWalk two callbacks, one handling a stretch of
 * a column through columnLine and one handling a single pixel, and both report to the processor.
 */
#include "goperation/StandardRasterOperationWithInvariant.h"

#include "graphic/pixel/ColorPixel.h"

namespace nuvprn::processor::raw::goperation {

StandardRasterOperationWithInvariant::StandardRasterOperationWithInvariant(
    workflow::IGDataSupervisor* target, invariant::IGDInvariantProcessor* processor)
    : GRasterOperationBase(target), processor_(processor)
{
    logBirth(L"StandardRasterOperationWithInvariant", this, target, log::LogType::TRACE, L"IGDataSupervisor",
             true, processor);
}

StandardRasterOperationWithInvariant::~StandardRasterOperationWithInvariant()
{
    logDeath(L"StandardRasterOperationWithInvariant", this);
}

bool StandardRasterOperationWithInvariant::_apply(workflow::IGDataSupervisor* source,
                                                  PixelFunction pixelFunction,
                                                  graphic::rectangle::ILGRectIterator* iterator,
                                                  CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    // This exit and the one for null media come before resetCounters, so a refused call leaves the
    // processor's counters as they were.
    if (processor_ == nullptr) {
        return false;
    }
    graphic::MediaDefinition* media =
        targetMedia(source, pixelFunction,
                    L"[RAWPROCESSOR] [StandardRasterOperationWithInvariant::apply] [WARNING - "
                    L"NULL media - return false]");
    if (media == nullptr) {
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    // The counters restart here, so they cover one _apply call, not a series of them.
    processor_->resetCounters();
    graphic::pixel::ColorPixel work(source->getPixelLevels());
    return commonWalk(
        iterator, w, h,
        L"[RAWPROCESSOR] [StandardRasterOperationWithInvariant::apply] [MEM] [ALLOC - NEW "
        L"TrivialLGRectIterator \tPTR: %lx]",
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [StandardRasterOperationWithInvariant::apply] [MEM] [ILGRectIterator FREE - \tPTR: "
        L"%lx]",
        [&](int x, int y0, int y1) {
            return columnLine(
                source, pixelFunction, xFunction, yFunction, w, h, x, y0, y1,
                [this, y1](int px, int py, Channels& s, int k) {
                    // The whole column at once, in the order the pixels come.
                    if (k == 0) {
                        // Later values of k are ignored because this call already passes the whole
                        // stretch: with py = 10 and y1 = 74 it hands over 64 values per channel.
                        processor_->updateInvariantByColumn(px, py, y1 - py, s.y.data(), s.m.data(),
                                                            s.c.data());
                    }
                },
                false);
        },
        [&](int x, int y) {
            // The colour is read at the projected source position, but the processor is told the
            // target position x, y.
            source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h), &work);
            // Reporting comes before pixelFunction receives work, so the processor sees the colour
            // as it was read.
            processor_->updateInvariantByPixel(x, y, &work);
            graphic::pixel::IPixel* t = target_->getPixel(x, y);
            target_->setPixel(x, y, pixelFunction(t, &work));
        });
}

} // namespace nuvprn::processor::raw::goperation
