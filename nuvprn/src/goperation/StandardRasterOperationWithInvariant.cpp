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
    if (source == nullptr || pixelFunction == nullptr || target_ == nullptr || processor_ == nullptr) {
        return false;
    }
    graphic::MediaDefinition* media = target_->getMedia();
    if (media == nullptr) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[RAWPROCESSOR] [StandardRasterOperationWithInvariant::apply] [WARNING - "
                                L"NULL media - return false]");
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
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
            return columnLine(source, pixelFunction, xFunction, yFunction, w, h, x, y0, y1,
                              [this](int px, int py, Channels& s, int k) {
                                  processor_->updateInvariantByColumn(px, py, 1, &s.y[k], &s.m[k], &s.c[k]);
                              });
        },
        [&](int x, int y) {
            source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h), &work);
            processor_->updateInvariantByPixel(x, y, &work);
            graphic::pixel::IPixel* t = target_->getPixel(x, y);
            target_->setPixel(x, y, pixelFunction(t, &work));
        });
}

} // namespace nuvprn::processor::raw::goperation
