#include "option/converter/gpd_feature_smoothing.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_smoothing::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    struct Step
    {
        const char* feature;
        K::Keys key;
    };
    static constexpr Step kSteps[] = {{"GSmoothing", K::SMOOTHING}, {"IPostSmoothing", K::POST_SMOOTHING}};
    for (const Step& step : kSteps) {
        const char* value = data->feature(step.feature);
        if (OptionsConverterData::matches(value, "STDSMOOTH")) {
            data->setBothFaces(step.key, 7);
        } else if (OptionsConverterData::matches(value, "ADVSMOOTH")) {
            data->setBothFaces(step.key, 8);
            data->setBothFaces(K::PRINT_QUALITY, 5);
        } else if (OptionsConverterData::matches(value, "EXADVSMOOTH")) {
            data->setBothFaces(step.key, 8);
        } else {
            continue;
        }
        data->setBothFaces(K::SMOOTHING_ALGO, data->model() == 40 ? 11 : 9);
        if (auto algo = OptionsConverterData::firstMatch(data->featureNoDefault("IGSmoothingAlgo"),
                                                         {{"ALGO1", 9}, {"ALGO2", 10}, {"ALGO3", 11}})) {
            data->setBothFaces(K::SMOOTHING_ALGO, *algo);
        }
        const char* kernel = data->featureNoDefault("IGSmoothingKernelValue");
        if (OptionsConverterData::isDigits(kernel) && OptionsConverterData::decimalValue(kernel) > 0) {
            data->setBothFaces(K::SMOOTHING_KERNEL, OptionsConverterData::decimalValue(kernel));
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
