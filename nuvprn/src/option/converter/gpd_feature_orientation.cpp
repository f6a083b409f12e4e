#include "option/converter/gpd_feature_orientation.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <cstring>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_orientation::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    data->setBothFaces(K::ORIENTATION_CC90, 0);
    bool turned = false;
    if (const char* requested = data->featureNoDefault("orientation-requested")) {
        turned = std::strcmp(requested, "4") == 0;
    } else if (const char* orientation = data->featureNoDefault("Orientation")) {
        turned = std::strcmp(orientation, "LANDSCAPE_CC90") == 0;
    }
    if (turned) {
        data->setBothFaces(K::ORIENTATION_CC90, 1);
    }
}

} // namespace nuvprn::processor::raw::option::converter
