#include "option/converter/gpd_feature_uv_custom.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_uv_custom::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->isRetransfer()) {
        data->registerFaceFiles({"IFUvCustom", "IBUvCustom"}, K::UV_MANAGEMENT, 24, {0, 1});
    } else {
        data->registerFaceFiles({"IFUvCustom", "IBUvCustom"}, K::UV_MANAGEMENT, 24, {12, 13});
    }
}

} // namespace nuvprn::processor::raw::option::converter
