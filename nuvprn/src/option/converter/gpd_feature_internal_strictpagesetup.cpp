#include "option/converter/gpd_feature_internal_strictpagesetup.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_internal_strictpagesetup::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* value = data->feature("IGStrictPageSetup");
    if (value == nullptr || OptionsConverterData::matches(value, "OFF")) {
        data->setBothFaces(K::STRICT_PAGE_SETUP, 28);
    }
}

} // namespace nuvprn::processor::raw::option::converter
