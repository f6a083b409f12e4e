/*
 * Turns the source's C ink into pure black or white by comparing it with a threshold that repeats
 * every 8 pixels, then merges the result into the target. The walk tries whole columns first and
 * falls back to single pixels where a column is declined. Both paths share one decision function,
 * so they must keep using it to give the same picture.
 */
#include "goperation/OrderedClusteredDotDitheringRasterOperation.h"

namespace nuvprn::processor::raw::goperation {

using graphic::pixel::PixelColor::BLACK;
using graphic::pixel::PixelColor::WHITE;

// The lower four rows repeat the upper four with their left and right halves swapped, so each
// value from 0 to 31 occurs twice and the clusters sit in a staggered pattern.
const int OrderedClusteredDotDitheringRasterOperation::MATRIX[8][8] = {
    {18, 20, 19, 16, 13, 11, 12, 15}, {27, 28, 29, 22, 4, 3, 2, 9},     {26, 31, 30, 21, 5, 0, 1, 10},
    {23, 25, 24, 17, 8, 6, 7, 14},    {13, 11, 12, 15, 18, 20, 19, 16}, {4, 3, 2, 9, 27, 28, 29, 22},
    {5, 0, 1, 10, 26, 31, 30, 21},    {8, 6, 7, 14, 23, 25, 24, 17},
};

OrderedClusteredDotDitheringRasterOperation::OrderedClusteredDotDitheringRasterOperation(
    workflow::IGDataSupervisor* target)
    : GRasterOperationBase(target)
{
    logBirth(L"OrderedClusteredDotDitheringRasterOperation", this, target, log::LogType::DEBUG,
             L"datamanager::IGDataSupervisor", false, nullptr);
}

OrderedClusteredDotDitheringRasterOperation::~OrderedClusteredDotDitheringRasterOperation()
{
    logDeath(L"OrderedClusteredDotDitheringRasterOperation", this);
}

bool OrderedClusteredDotDitheringRasterOperation::_apply(workflow::IGDataSupervisor* source,
                                                         PixelFunction pixelFunction,
                                                         graphic::rectangle::ILGRectIterator* iterator,
                                                         CoordinateFunction xFunction,
                                                         CoordinateFunction yFunction)
{
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[RAWPROCESSOR] [OrderedClusteredDotDitheringRasterOperation::apply]");
    graphic::MediaDefinition* media =
        targetMedia(source, pixelFunction,
                    L"[RAWPROCESSOR] [OrderedClusteredDotDitheringRasterOperation::apply] "
                    L"[WARNING - NULL Parameter - return false]");
    if (media == nullptr) {
        return false;
    }
    int thresholds[8][8];
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Scales the entries to ink values from 0 to 248, so ink of 248 or more is never
            // light.
            thresholds[r][c] = MATRIX[r][c] * 8;
        }
    }
    // The test for 2 or less matters only where the entry is 0: its threshold of 0 would let no
    // ink count as light, not even none. At (0, 0) the entry 18 gives 144, so ink 143 is light and
    // 144 is not.
    const auto light = [&thresholds](int x, int y, int ink) {
        return ink <= 2 || ink < thresholds[y % 8][x % 8];
    };
    const unsigned w = media->width;
    const unsigned h = media->height;
    return commonWalk(
        iterator, w, h,
        L"[RAWPROCESSOR] [OrderedClusteredDotDitheringRasterOperation::apply] [MEM] [ALLOC - NEW "
        L"TrivialLGRectIterator "
        L"\tPTR: %lx]",
        log::LogType::DEBUG, L"[RAWPROCESSOR] [MEM] [ILGRectIterator FREE - \tPTR: %lx]",
        [&](int x, int y0, int y1) {
            return columnLine(source, pixelFunction, xFunction, yFunction, w, h, x, y0, y1,
                              [&light](int px, int py, Channels& s, int k) {
                                  // The position is the target's, not the mapped source's, so the
                                  // pattern stays fixed to the target however the coordinates are
                                  // mapped. Light ink becomes black (255) here, and copyColorBW
                                  // then turns it to white.
                                  s.y[k] = s.m[k] = s.c[k] = light(px, py, s.c[k]) ? 255 : 0;
                              });
        },
        [&](int x, int y) {
            graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
            // Changes only the source supervisor's working pixel; the source raster is not
            // written.
            s->set(light(x, y, s->getC()) ? BLACK : WHITE);
            graphic::pixel::IPixel* t = target_->getPixel(x, y);
            target_->setPixel(x, y, pixelFunction(t, s));
        });
}

} // namespace nuvprn::processor::raw::goperation
