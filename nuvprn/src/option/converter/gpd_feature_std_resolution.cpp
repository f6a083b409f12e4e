#include "option/converter/gpd_feature_std_resolution.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <iterator>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

void gpd_feature_std_resolution::convertDpiOptionFromSettings(const char* text, int* x, int* y,
                                                              bool retransfer)
{
    struct Dpi
    {
        const char* word;
        int x;
        int y;
    };
    static constexpr Dpi kRetransfer[] = {{"DPI600", 600, 600}};
    static constexpr Dpi kStandard[] = {{"DPI1200300", 1200, 300}, {"DPI3001200", 300, 1200},
                                        {"DPI600300", 600, 300},   {"DPI300600", 300, 600},
                                        {"DPI600", 600, 600},      {"DPI300260", 300, 260},
                                        {"DPI260300", 260, 300}};
    const Dpi* begin = retransfer ? std::begin(kRetransfer) : std::begin(kStandard);
    const Dpi* end = retransfer ? std::end(kRetransfer) : std::end(kStandard);
    for (const Dpi* dpi = begin; dpi != end; ++dpi) {
        if (OptionsConverterData::matches(text, dpi->word)) {
            *x = dpi->x;
            *y = dpi->y;
            return;
        }
    }
}

void gpd_feature_std_resolution::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const bool retransfer = data->isRetransfer();
    int x = retransfer ? 600 : 300;
    int y = x;
    if (const char* value = data->featureNoDefault("Resolution")) {
        convertDpiOptionFromSettings(value, &x, &y, retransfer);
    } else if (data->pageHeader != nullptr) {
        const int hx = static_cast<int>(data->pageHeader->HWResolution[0]);
        const int hy = static_cast<int>(data->pageHeader->HWResolution[1]);
        if (retransfer) {
            x = hx;
            y = hy;
        } else if (data->model() == 40) {
            x = y = (hx == 600) ? 600 : 300;
        } else if (hx == 600 || hx == 1200) {
            x = hx;
            y = 300;
        } else if (hx == 260 && hy == 300) {
            x = 300;
            y = 260;
        } else {
            x = hx;
            y = hy;
        }
    } else if (const char* fallback = data->getDefaultValue("Resolution")) {
        convertDpiOptionFromSettings(fallback, &x, &y, retransfer);
    }
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [gpd_feature_std_resolution::convert] [DPI: %d X %d]", x,
                       y);
    data->setBothFaces(K::DPI_X, x);
    data->setBothFaces(K::DPI_Y, y);
}

} // namespace nuvprn::processor::raw::option::converter
