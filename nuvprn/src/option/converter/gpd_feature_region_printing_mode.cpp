#include "option/converter/gpd_feature_region_printing_mode.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_region_printing_mode::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"IFRegionPrintingMode", "IBRegionPrintingMode"};
    for (int face = 0; face < 2; ++face) {
        const bool composite =
            OptionsConverterData::matches(data->feature(kFeatures[face]), "BLACK_COMPOSITE");
        data->face(face)->setOption(K::REGION_PRINTING_MODE, composite ? 47 : 46);
    }
}

} // namespace nuvprn::processor::raw::option::converter
