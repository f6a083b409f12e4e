/*
 * Turns the source's C channel into a two-valued pattern by comparing each pixel with a repeating
 * threshold matrix, then merges the decisions into the target. _apply gives commonWalk two
 * callbacks, one for a run of a column and one for a single pixel. Both make the same comparison,
 * so either path gives the same decision for the same ink and position.
 */
#include "goperation/DitheringRasterOperation.h"

namespace nuvprn::processor::raw::goperation {

using graphic::pixel::PixelColor::BLACK;
using graphic::pixel::PixelColor::WHITE;

// Entries run from 0 to 221 and are compared with 255 − C. Ink up to 33 is therefore light at
// every position (221 < 222), and ink 255 at none (0 < 0 fails).
const int DitheringRasterOperation::MATRIX[8][8] = {
    {0, 112, 28, 140, 7, 119, 35, 147},   {168, 56, 196, 84, 175, 63, 203, 78},
    {42, 154, 14, 126, 49, 161, 21, 114}, {210, 98, 182, 70, 217, 105, 189, 77},
    {11, 123, 39, 151, 4, 116, 32, 143},  {179, 67, 207, 95, 172, 59, 200, 88},
    {53, 165, 24, 137, 46, 158, 18, 111}, {221, 109, 193, 81, 214, 102, 159, 74},
};

DitheringRasterOperation::DitheringRasterOperation(workflow::IGDataSupervisor* target)
    : GRasterOperationBase(target)
{
    logBirth(L"DitheringRasterOperation", this, target, log::LogType::TRACE, L"datamanager::IGDataSupervisor",
             false, nullptr);
}

DitheringRasterOperation::~DitheringRasterOperation()
{
    logDeath(L"DitheringRasterOperation", this);
}

bool DitheringRasterOperation::_apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                      graphic::rectangle::ILGRectIterator* iterator,
                                      CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    graphic::MediaDefinition* media = targetMedia(
        source, pixelFunction,
        L"[RAWPROCESSOR] [DitheringRasterOperation::apply] [WARNING - NULL media - return false]");
    if (media == nullptr) {
        return false;
    }
    // The callbacks capture these locals by reference, so they must not be used after _apply
    // returns.
    const unsigned w = media->width;
    const unsigned h = media->height;
    return commonWalk(
        iterator, w, h,
        L"[RAWPROCESSOR] [DitheringRasterOperation::apply] [MEM] [ALLOC - NEW New TrivialLGRectIterator "
        L"\tPTR: %lx]",
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [DitheringRasterOperation::apply] [MEM] [ILGRectIterator FREE - \tPTR: %lx]",
        [&](int x, int y0, int y1) {
            return columnLine(source, pixelFunction, xFunction, yFunction, w, h, x, y0, y1,
                              [](int px, int py, Channels& s, int k) {
                                  // With C = 100 the limit is 155: entry 154 at row 2, column 1 is
                                  // light, entry 158 at row 6, column 5 is not.
                                  const bool light = MATRIX[py % 8][px % 8] < 255 - s.c[k];
                                  s.y[k] = s.m[k] = s.c[k] = light ? 255 : 0;
                              });
        },
        [&](int x, int y) {
            graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
            // The ink is read before set replaces it, and the matrix is indexed by target
            // coordinates, so a mirrored source does not mirror the pattern.
            s->set(MATRIX[y % 8][x % 8] < 255 - s->getC() ? BLACK : WHITE);
            graphic::pixel::IPixel* t = target_->getPixel(x, y);
            target_->setPixel(x, y, pixelFunction(t, s));
        });
}

} // namespace nuvprn::processor::raw::goperation
