#include "option/converter/gpd_feature_halftoning.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_halftoning::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FHalftoning", "BHalftoning"};
    for (int face = 0; face < 2; ++face) {
        const auto value = OptionsConverterData::firstMatch(
            data->feature(kFeatures[face]),
            {{"THRESHOLD", 19}, {"DITHERING", 17}, {"CLUSTERED_DITHERING", 20}});
        data->face(face)->setOption(K::HALFTONING, value.value_or(18));
    }
}

} // namespace nuvprn::processor::raw::option::converter
