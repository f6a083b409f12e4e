#include "option/converter/gpd_feature_silver_management.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_silver_management::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isRetransfer()) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FSilverManagement", "BSilverManagement"};
    for (int face = 0; face < 2; ++face) {
        if (OptionsConverterData::matches(data->feature(kFeatures[face]), "BMPSILVER")) {
            data->face(face)->setOption(K::SILVER_MANAGEMENT, 27);
            data->setBothFaces(K::UV_MANAGEMENT, 0);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
