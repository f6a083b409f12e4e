#include "option/converter/gpd_feature_inputtray.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <optional>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_inputtray::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* tray = data->feature("GInputTray");
    std::optional<int> value;
    if (data->isRetransfer()) {
        value = OptionsConverterData::firstMatch(tray, {{"RIGHT_UNIT", 1}});
    } else if (data->isStandard()) {
        value = OptionsConverterData::firstMatch(tray, {{"FEEDER", 'F'},
                                                        {"MANUAL", 'M'},
                                                        {"AUTO", 'B'},
                                                        {"BEZEL", 'I'},
                                                        {"PRINTER", 0},
                                                        {"HOPPER", 'R'}});
    }
    data->document()->setOption(K::INPUT_TRAY, value.value_or(0));
}

} // namespace nuvprn::processor::raw::option::converter
