/*
 * Replaces each pixel of the data manager by its grey level and then passes control down the
 * chain. Pixels are read and written one at a time through the data manager, not through the raw
 * memory, which is only handed on together with the media.
 */
#include "gprocessor/RGBToGrayProcessor.h"

#include "gprocessor/RgbToGrayConverter.h"
#include "graphic/pixel/ColorPixel.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

RGBToGrayProcessor::RGBToGrayProcessor(IGDataProcessor* next) : GenericCompositeProcessor(next)
{
    logLife(L"RGBToGrayProcessor", this, true);
}

RGBToGrayProcessor::~RGBToGrayProcessor()
{
    logLife(L"RGBToGrayProcessor", this, false);
}

bool RGBToGrayProcessor::_process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                                  graphic::MediaDefinition* media)
{
    log::InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [RGBToGrayProcessor::process]");
    // Only the data manager is tested; a null memory or media goes on to the next step as it is.
    if (data == nullptr) {
        return false;
    }
    // In ORIENTATION_2 the first pixel index runs over the height and the second over the width.
    // For 1000 × 600, i then stays below 600 and j below 1000; otherwise it is the reverse.
    const bool turned = data->getOrientation() == type::ORIENTATION_2;
    const int outer = turned ? data->getHeight() : data->getWidth();
    const int inner = turned ? data->getWidth() : data->getHeight();
    graphic::pixel::ColorPixel pixel;
    for (int i = 0; i < outer; ++i) {
        for (int j = 0; j < inner; ++j) {
            data->getPixel(i, j, &pixel);
            // The mean is cut to a whole number: components 10, 20 and 31 give 61 / 3 = 20. Their
            // order does not matter for AVERAGE but would for LUMINANCE.
            const unsigned char grey = RgbToGrayConverter::rgbToGray(pixel.getY(), pixel.getM(), pixel.getC(),
                                                                     RgbToGrayConverter::AVERAGE);
            pixel.set(grey, grey, grey);
            data->setPixel(i, j, &pixel);
        }
    }
    return handOver(data, memory, media);
}

} // namespace nuvprn::processor::raw::gprocessor
