#include "option/converter/gpd_feature_mag_coercivity.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_mag_coercivity::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    if (auto value = OptionsConverterData::firstMatch(data->feature("GMagCoercivity"),
                                                      {{"HICO", 'h'}, {"LOCO", 'l'}})) {
        data->document()->setOption(K::MAG_COERCIVITY, *value);
    }
}

} // namespace nuvprn::processor::raw::option::converter
