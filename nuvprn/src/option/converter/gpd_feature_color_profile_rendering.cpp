/*
 * Selects the rendering mode used with colour profiles on standard printers, one value for both
 * faces.
 */
#include "option/converter/gpd_feature_color_profile_rendering.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_color_profile_rendering::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard()) {
        return;
    }
    const char* value = data->feature("GColorProfileRendering");
    // Absent and unknown are treated differently: no value at all stores 37, while a text that
    // matches neither word, an empty one included, leaves the key as it was.
    if (value == nullptr) {
        data->setBothFaces(K::COLOR_PROFILE_RENDERING, 37);
    } else if (auto rendering =
                   OptionsConverterData::firstMatch(value, {{"PERCEPTUAL", 37}, {"SATURATION", 38}})) {
        data->setBothFaces(K::COLOR_PROFILE_RENDERING, *rendering);
    }
}

} // namespace nuvprn::processor::raw::option::converter
