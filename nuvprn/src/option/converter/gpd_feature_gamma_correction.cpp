#include "option/converter/gpd_feature_gamma_correction.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_gamma_correction::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FGamma", "BGamma"};
    for (int face = 0; face < 2; ++face) {
        if (OptionsConverterData::matches(data->feature(kFeatures[face]), "ON")) {
            data->face(face)->setOption(K::GAMMA, 1);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
