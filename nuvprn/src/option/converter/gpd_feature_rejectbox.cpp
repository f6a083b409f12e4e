#include "option/converter/gpd_feature_rejectbox.h"

#include "option/converter/OptionsConverterData.h"
#include "option/converter/gpd_feature_outputtray.h"
#include <nuvprn/log/InternalLog.h>

#include <optional>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_rejectbox::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* box = data->feature("GRejectBox");
    std::optional<int> value;
    if (data->isRetransfer()) {
        value = gpd_feature_outputtray::retransferUnit(box);
    } else {
        value = OptionsConverterData::firstMatch(
            box, {{"DEFAULTREJECT", 'D'}, {"MANUAL", 'M'}, {"HOPPER", 'R'}, {"BEZEL", 'I'}, {"REJECT", 'K'}});
    }
    data->document()->setOption(K::REJECT_BOX, value.value_or(0));
}

} // namespace nuvprn::processor::raw::option::converter
