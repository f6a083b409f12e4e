/*
 * Sets the colour profile mode of each face of a standard printer, preferring the face features
 * over the global one. Unlike the custom file converter, it lets default values take part.
 */
#include "option/converter/gpd_feature_color_profile_mode.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_color_profile_mode::setColorProfileMode(OptionsConverterData* data, const char* text,
                                                         int face)
{
    // An unmatched or null text leaves the face's key unchanged.
    if (auto mode = OptionsConverterData::firstMatch(text, {{"DRIVERPROFILE", 35}, {"CUSTOM", 2}})) {
        data->face(face)->setOption(K::COLOR_PROFILE_MODE, *mode);
    }
}

void gpd_feature_color_profile_mode::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard()) {
        return;
    }
    const char* global = data->feature("GColorProfileMode");
    const char* front = data->feature("IFColorProfileMode");
    const char* back = data->feature("IBColorProfileMode");
    // The choice is made once for both faces: if only the front has a mode, the back keeps its
    // current key and does not fall back to the global mode. An empty text counts as absent.
    if ((front != nullptr && *front != '\0') || (back != nullptr && *back != '\0')) {
        setColorProfileMode(data, front, 0);
        setColorProfileMode(data, back, 1);
    } else {
        setColorProfileMode(data, global, 0);
        setColorProfileMode(data, global, 1);
    }
}

} // namespace nuvprn::processor::raw::option::converter
