#include "option/converter/gpd_feature_duplex.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_duplex::updateDuplexModeOptions(OptionsConverterData* data, const char* mode)
{
    auto colour = [data](int face) {
        data->face(face)->setOption(K::FACE_COLOR_MODE, 12);
        data->face(face)->setOption(K::HALFTONING, 0);
    };
    auto monochrome = [data](int face) {
        data->face(face)->setOption(K::FACE_COLOR_MODE, 13);
        data->face(face)->setOption(K::HALFTONING, 18);
    };
    colour(0);
    colour(1);
    if (mode == nullptr || OptionsConverterData::matches(mode, "DUPLEX_CC")) {
        return;
    }
    if (OptionsConverterData::matches(mode, "DUPLEX_CM")) {
        monochrome(1);
    } else if (OptionsConverterData::matches(mode, "DUPLEX_MC")) {
        monochrome(0);
    } else if (OptionsConverterData::matches(mode, "DUPLEX_MM")) {
        monochrome(0);
        monochrome(1);
    }
    const int ribbon = data->document()->getOption(K::RIBBON_CODE);
    if ((ribbon == 1000 || ribbon == 1001) && data->model() == 40 &&
        data->face(0)->getOption(K::SEND_BLANK_PANEL) == 1 && data->isStandard() &&
        OptionsConverterData::matches(mode, "DUPLEX_MM")) {
        colour(0);
        colour(1);
    }
}

void gpd_feature_duplex::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* mode = data->featureNoDefault("GDuplexMode");
    const char* duplex = data->featureNoDefault("Duplex");
    const char* type = data->featureNoDefault("GDuplexType");
    if (mode != nullptr) {
        if (OptionsConverterData::matches(mode, "SIMPLEX")) {
            return;
        }
        data->card()->setOption(K::DUPLEX, 6);
        updateDuplexModeOptions(data, mode);
        return;
    }
    bool both = false;
    if (duplex != nullptr) {
        both = OptionsConverterData::matches(duplex, "HORIZONTAL");
    } else if (data->pageHeader != nullptr && data->pageHeader->Duplex == 1) {
        both = true;
    } else {
        both = OptionsConverterData::matches(data->getDefaultValue("Duplex"), "HORIZONTAL");
    }
    if (both) {
        data->card()->setOption(K::DUPLEX, 6);
        updateDuplexModeOptions(data, type);
    }
}

} // namespace nuvprn::processor::raw::option::converter
