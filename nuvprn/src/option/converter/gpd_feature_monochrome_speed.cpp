#include "option/converter/gpd_feature_monochrome_speed.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_monochrome_speed::convert(OptionsConverterData* data)
{
    if (data != nullptr) {
        data->document()->setOption(
            K::MONOCHROME_SPEED, OptionsConverterData::twoDigitValue(data->feature("IGMonochromeSpeed"), 10));
    }
}

} // namespace nuvprn::processor::raw::option::converter
