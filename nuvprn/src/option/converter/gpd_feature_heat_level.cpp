#include "option/converter/gpd_feature_heat_level.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

int gpd_feature_heat_level::valueParser(const char* text, int* values)
{
    return OptionsConverterData::parseValueList(text, values, 3);
}

void gpd_feature_heat_level::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"IFHeatLevel", "IBHeatLevel"};
    static constexpr const wchar_t* kBadCount[] = {
        L"[gpd_feature_heat_level::convert] Unexpected argument count for front heat level setting !",
        L"[gpd_feature_heat_level::convert] Unexpected argument count for back heat level setting !"};
    static constexpr char kPanels[] = {'y', 'm', 'c'};
    for (int face = 0; face < 2; ++face) {
        const char* value = data->featureNoDefault(kFeatures[face]);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        int levels[3] = {};
        if (valueParser(value, levels) != 3) {
            InternalLog::print(log::ERROR, kBadCount[face]);
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            if (levels[i] != 0) {
                data->addFormatted(face == 0 ? 2 : 4, static_cast<unsigned short>(1010 + i), "Plht;%c;=;%i",
                                   kPanels[i], levels[i]);
            }
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
