/*
 * Chooses how black is handled on each face, from one feature per face. The 16 stored for
 * "BMPBLACK" is also the condition under which the custom black file is registered later.
 */
#include "option/converter/gpd_feature_black_management.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_black_management::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FBlackManagement", "BBlackManagement"};
    for (int face = 0; face < 2; ++face) {
        // The faces are independent: an absent or unknown word leaves that face's key as it was
        // and does not affect the other.
        if (auto value = OptionsConverterData::firstMatch(
                data->feature(kFeatures[face]),
                {{"ALLBLACKPOINT", 14}, {"TEXTINBLACK", 15}, {"BMPBLACK", 16}})) {
            data->face(face)->setOption(K::BLACK_MANAGEMENT, *value);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
