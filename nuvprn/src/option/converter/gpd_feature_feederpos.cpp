#include "option/converter/gpd_feature_feederpos.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_feederpos::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const auto value = OptionsConverterData::firstMatch(data->feature("GFeederPos"), {{"PRINTER", 0},
                                                                                      {"OFF", '0'},
                                                                                      {"FEEDERA", 'A'},
                                                                                      {"FEEDERB", 'B'},
                                                                                      {"FEEDERC", 'C'},
                                                                                      {"FEEDERD", 'D'},
                                                                                      {"MIDDLE", 'S'}});
    data->document()->setOption(K::FEEDER_POS, value.value_or(0));
}

} // namespace nuvprn::processor::raw::option::converter
