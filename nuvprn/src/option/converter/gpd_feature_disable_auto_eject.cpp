#include "option/converter/gpd_feature_disable_auto_eject.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_disable_auto_eject::convert(OptionsConverterData* data)
{
    if (data != nullptr) {
        data->document()->setOption(
            K::DISABLE_AUTO_EJECT,
            OptionsConverterData::matches(data->feature("IGDisableAutoEject"), "ON") ? 1 : 0);
    }
}

} // namespace nuvprn::processor::raw::option::converter
