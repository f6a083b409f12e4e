/*
 * Flags thin cards for the one model group that has this option.
 */
#include "option/converter/gpd_feature_card_thickness.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_card_thickness::convert(OptionsConverterData* data)
{
    // The null test must come first because model() reads through data. The key is only ever set
    // to 1 here; in all other cases it keeps its value.
    if (data != nullptr && data->model() == 41 &&
        OptionsConverterData::matches(data->feature("IG10milCardThickness"), "ON")) {
        data->card()->setOption(K::CARD_THICKNESS_10MIL, 1);
    }
}

} // namespace nuvprn::processor::raw::option::converter
