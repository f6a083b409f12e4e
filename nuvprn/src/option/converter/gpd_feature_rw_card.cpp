#include "option/converter/gpd_feature_rw_card.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_rw_card::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* card = data->feature("GRwCard");
    if (card == nullptr) {
        data->document()->setOption(K::RW_CARD, 0);
        return;
    }
    if (auto value = OptionsConverterData::firstMatch(
            card,
            {{"MBLACK", 32}, {"MBLUE", 31}, {"RBLACK", 33}, {"CUSTOM_FRONT", 34}, {"CUSTOM_DUPLEX", 34}})) {
        data->document()->setOption(K::RW_CARD, *value);
    }
}

} // namespace nuvprn::processor::raw::option::converter
