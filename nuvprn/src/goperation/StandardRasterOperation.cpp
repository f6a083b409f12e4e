#include "goperation/StandardRasterOperation.h"

namespace nuvprn::processor::raw::goperation {

StandardRasterOperation::StandardRasterOperation(workflow::IGDataSupervisor* target)
    : GRasterOperationBase(target)
{
    logBirth(L"StandardRasterOperation", this, target, log::LogType::TRACE, L"IGDataSupervisor", false,
             nullptr);
}

StandardRasterOperation::~StandardRasterOperation()
{
    logDeath(L"StandardRasterOperation", this);
}

bool StandardRasterOperation::_apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                     graphic::rectangle::ILGRectIterator* iterator,
                                     CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    graphic::MediaDefinition* media =
        targetMedia(source, pixelFunction,
                    L"[RAWPROCESSOR] [StandardRasterOperation::apply] [WARNING - NULL media - return false]");
    if (media == nullptr) {
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    return commonWalk(
        iterator, w, h,
        L"[RAWPROCESSOR] [StandardRasterOperation::apply] [MEM] [ALLOC - NEW TrivialLGRectIterator \tPTR: "
        L"%lx]",
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [StandardRasterOperation::apply] [MEM] [ILGRectIterator FREE - \tPTR: %lx]",
        [&](int x, int y0, int y1) {
            return columnLine(source, pixelFunction, xFunction, yFunction, w, h, x, y0, y1,
                              [](int, int, Channels&, int) {});
        },
        [&](int x, int y) {
            graphic::pixel::IPixel* t = target_->getPixel(x, y);
            graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
            target_->setPixel(x, y, pixelFunction(t, s));
        });
}

} // namespace nuvprn::processor::raw::goperation
