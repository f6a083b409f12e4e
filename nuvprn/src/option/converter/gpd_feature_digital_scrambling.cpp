#include "option/converter/gpd_feature_digital_scrambling.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_digital_scrambling::convert(OptionsConverterData* data)
{
    if (data != nullptr && OptionsConverterData::matches(data->feature("GDigitalScrambling"), "ON")) {
        data->card()->setOption(K::DIGITAL_SCRAMBLING, 1);
    }
}

} // namespace nuvprn::processor::raw::option::converter
