#include "option/converter/gpd_feature_dualDeposite_management.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_dualDeposite_management::updateDualDepositeOptions(OptionsConverterData* data,
                                                                    const char* value)
{
    if (value == nullptr) {
        return;
    }
    if (data->document()->getOption(K::RIBBON_CODE) != 1002) {
        data->setBothFaces(K::UV_PREMIUM, 0);
        return;
    }
    const bool on = OptionsConverterData::matches(value, "ON");
    for (int face = 0; face < 2; ++face) {
        if (data->face(face)->getOption(K::UV_MANAGEMENT) != 24) {
            data->face(face)->setOption(K::UV_PREMIUM, 0);
        } else if (on) {
            data->setBothFaces(K::UV_PREMIUM, 1);
            data->face(face)->setOption(K::DUAL_DEPOSIT, 0);
        }
    }
}

void gpd_feature_dualDeposite_management::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FDualDeposite", "BDualDeposite"};
    for (int face = 0; face < 2; ++face) {
        if (OptionsConverterData::matches(data->feature(kFeatures[face]), "ON")) {
            data->face(face)->setOption(K::DUAL_DEPOSIT, 1);
        }
    }
    updateDualDepositeOptions(data, data->feature("GUvPremium"));
}

} // namespace nuvprn::processor::raw::option::converter
