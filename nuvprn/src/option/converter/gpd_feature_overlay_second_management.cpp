#include "option/converter/gpd_feature_overlay_second_management.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_overlay_second_management::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard() || data->document()->getOption(K::PRINTING_MODE) == 30) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FOverlaySecondManagement", "BOverlaySecondManagement"};
    for (int face = 0; face < 2; ++face) {
        if (auto value = OptionsConverterData::firstMatch(data->feature(kFeatures[face]),
                                                          {{"FULLVARNISH", 21}, {"BMPVARNISH", 22}})) {
            data->face(face)->setOption(K::OVERLAY_SECOND_MANAGEMENT, *value);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
