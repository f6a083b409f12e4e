#include "option/converter/gpd_feature_highquality_mode.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_highquality_mode::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const bool high =
        data->isRetransfer() || OptionsConverterData::matches(data->feature("GHighQualityMode"), "ON");
    data->setBothFaces(K::PRINT_QUALITY, high ? 5 : 4);
}

} // namespace nuvprn::processor::raw::option::converter
