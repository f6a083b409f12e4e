#include "option/converter/gpd_feature_feedercfg.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_feedercfg::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const auto value = OptionsConverterData::firstMatch(data->feature("GFeederCfg"), {{"NONE", 0},
                                                                                      {"AUTO", '0'},
                                                                                      {"ALTERNATE", 'a'},
                                                                                      {"FEEDER1", '1'},
                                                                                      {"FEEDER2", '2'},
                                                                                      {"FEEDER3", '3'},
                                                                                      {"FEEDER4", '4'},
                                                                                      {"FEEDERA", 'A'},
                                                                                      {"FEEDERB", 'B'},
                                                                                      {"FEEDERC", 'C'},
                                                                                      {"FEEDERD", 'D'}});
    data->document()->setOption(K::FEEDER_CFG, value.value_or(0));
}

} // namespace nuvprn::processor::raw::option::converter
