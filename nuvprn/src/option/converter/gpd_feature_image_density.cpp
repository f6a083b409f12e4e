#include "option/converter/gpd_feature_image_density.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

int gpd_feature_image_density::valueParser(const char* text, int* values)
{
    return OptionsConverterData::parseValueList(text, values, 4);
}

void gpd_feature_image_density::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"IFImageDensity", "IBImageDensity"};
    static constexpr const wchar_t* kBadCount[] = {
        L"[gpd_feature_image_density::convert] Unexpected argument count for front image density setting !",
        L"[gpd_feature_image_density::convert] Unexpected argument count for back image density setting !"};
    for (int face = 0; face < 2; ++face) {
        const char* value = data->featureNoDefault(kFeatures[face]);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        int d[4] = {};
        if (valueParser(value, d) != 4) {
            InternalLog::print(log::ERROR, kBadCount[face]);
            continue;
        }
        data->addFormatted(face == 0 ? 2 : 4, 1020, "Pids;%i;%i;%i;%i", d[0], d[1], d[2], d[3]);
    }
}

} // namespace nuvprn::processor::raw::option::converter
