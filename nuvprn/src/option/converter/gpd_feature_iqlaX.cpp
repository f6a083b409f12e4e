#include "option/converter/gpd_feature_iqlaX.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <algorithm>
#include <iterator>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

int gpd_feature_iqlaX::valueParser(const char* text, int* values)
{
    const int count = OptionsConverterData::parseValueList(text, values, 6);
    for (int i = 0; i < count; ++i) {
        if (values[i] < 0) {
            values[i] = 10;
        } else if (values[i] > 20) {
            values[i] = 20;
        }
    }
    return count;
}

void gpd_feature_iqlaX::convertGIQLA(OptionsConverterData* data)
{
    static constexpr const char* kFeatures[] = {"IGIQLABY", "IGIQLACY", "IGIQLABM",
                                                "IGIQLACM", "IGIQLABC", "IGIQLACC"};
    unsigned key = K::IQLA_BY;
    for (const char* feature : kFeatures) {
        data->document()->setOption(static_cast<K::Keys>(key++),
                                    OptionsConverterData::twoDigitValue(data->feature(feature), 10));
    }
}

void gpd_feature_iqlaX::convertFBIQLA(OptionsConverterData* data)
{
    static constexpr const char* kFeatures[] = {"IFIqla", "IBIqla"};
    static constexpr const wchar_t* kBadCount[] = {
        L"[gpd_feature_iqlaX::convert] Unexpected argument count for front IQLA setting !",
        L"[gpd_feature_iqlaX::convert] Unexpected argument count for back IQLA setting !"};
    static constexpr const wchar_t* kDefined[] = {L"IQLA defined on front face.",
                                                  L"IQLA defined on back face."};
    int values[2][6] = {{10, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}};
    bool enabled[2] = {false, false};
    for (int face = 0; face < 2; ++face) {
        enabled[face] = data->face(face)->getOption(K::SEND_IQLA) == 1;
        const char* value = data->featureNoDefault(kFeatures[face]);
        if (!enabled[face] || value == nullptr) {
            continue;
        }
        int parsed[6] = {};
        if (valueParser(value, parsed) < 6) {
            InternalLog::print(log::ERROR, kBadCount[face]);
            data->face(face)->setOption(K::SEND_IQLA, 0);
            enabled[face] = false;
            continue;
        }
        std::copy(std::begin(parsed), std::end(parsed), values[face]);
    }
    if (!enabled[0] && !enabled[1]) {
        return;
    }
    for (int face = 0; face < 2; ++face) {
        const int location = face == 0 ? 2 : 4;
        IGDataOptions* options = data->face(face);
        if (enabled[face]) {
            InternalLog::print(log::DEBUG, kDefined[face]);
            data->addFormatted(location, 1005, "Piqla;a;e");
            const int* v = values[face];
            data->addFormatted(location, 1000, "Piqla;%i;%i;%i;%i;%i;%i", v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (data->model() == 40) {
            data->addFormatted(location, 1004, "Pc;a;=;%d", options->getOption(K::COLOR_CONTRAST));
            data->addFormatted(location, 1003, "Pl;a;=;%d", options->getOption(K::COLOR_BRIGHTNESS));
        } else {
            data->addFormatted(location, 1005, "Piqla;a;d");
        }
    }
}

void gpd_feature_iqlaX::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    convertGIQLA(data);
    convertFBIQLA(data);
}

} // namespace nuvprn::processor::raw::option::converter
