#include "option/converter/gpd_feature_silver_custom.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_silver_custom::convert(OptionsConverterData* data)
{
    if (data != nullptr && data->isRetransfer()) {
        data->registerFaceFiles({"IFSilverCustom", "IBSilverCustom"}, K::SILVER_MANAGEMENT, 27, {10, 11});
    }
}

} // namespace nuvprn::processor::raw::option::converter
