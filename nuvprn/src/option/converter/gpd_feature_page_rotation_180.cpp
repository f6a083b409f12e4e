#include "option/converter/gpd_feature_page_rotation_180.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_page_rotation_180::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FPageRotate180", "BPageRotate180"};
    for (int face = 0; face < 2; ++face) {
        if (OptionsConverterData::matches(data->feature(kFeatures[face]), "ON")) {
            data->face(face)->setOption(K::ROTATE_180, 1);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
