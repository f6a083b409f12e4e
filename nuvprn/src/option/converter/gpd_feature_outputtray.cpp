#include "option/converter/gpd_feature_outputtray.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <optional>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

std::optional<int> gpd_feature_outputtray::retransferUnit(const char* value)
{
    return OptionsConverterData::firstMatch(
        value, {{"LEFT_STACKER", 1}, {"LEFT_SIDE", 2}, {"RIGHT_SIDE", 3}, {"RIGHT_UNIT", 4}});
}

void gpd_feature_outputtray::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* tray = data->feature("GOutputTray");
    std::optional<int> value;
    if (data->isRetransfer()) {
        value = retransferUnit(tray);
    } else if (data->model() == 42) {
        value = OptionsConverterData::firstMatch(tray, {{"HOPPER", 'a'}, {"MANUAL", 'm'}});
    } else {
        value = OptionsConverterData::firstMatch(
            tray, {{"HOPPER", 'D'}, {"MANUAL", 'M'}, {"REAR", 'R'}, {"BEZEL", 'I'}, {"REJECT", 'K'}});
    }
    data->document()->setOption(K::OUTPUT_TRAY, value.value_or(0));
}

} // namespace nuvprn::processor::raw::option::converter
