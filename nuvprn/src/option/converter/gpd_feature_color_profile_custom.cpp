/*
 * Registers colour profile files for the two faces of a standard printer, taken either from the
 * face features or from the global one. The features are read without their defaults, so only what
 * the driver settings hold can bring in a file.
 */
#include "option/converter/gpd_feature_color_profile_custom.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_color_profile_custom::setColorProfileCustom(const char* file, const char* mode, int,
                                                             OptionsConverterData* data, int resource)
{
    // Both conditions are needed: a file left in the settings is ignored while the mode is
    // something else, and "CUSTOM" without a file registers nothing.
    if (OptionsConverterData::matches(mode, "CUSTOM") && file != nullptr && *file != '\0') {
        data->registerFile(file, resource);
    }
}

void gpd_feature_color_profile_custom::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard()) {
        return;
    }
    const char* global = data->featureNoDefault("IGColorProfileCustom");
    const char* front = data->featureNoDefault("IFColorProfileCustom");
    const char* back = data->featureNoDefault("IBColorProfileCustom");
    const char* globalMode = data->featureNoDefault("GColorProfileMode");
    // One face file is enough to drop the global pair for both faces. With a front file and no
    // back file, slot 6 can be filled while slot 7 gets nothing, even if a global file is set.
    if ((front != nullptr && *front != '\0') || (back != nullptr && *back != '\0')) {
        setColorProfileCustom(front, data->featureNoDefault("IFColorProfileMode"), 0, data, 6);
        setColorProfileCustom(back, data->featureNoDefault("IBColorProfileMode"), 1, data, 7);
    } else {
        setColorProfileCustom(global, globalMode, 0, data, 6);
        setColorProfileCustom(global, globalMode, 1, data, 7);
    }
}

} // namespace nuvprn::processor::raw::option::converter
