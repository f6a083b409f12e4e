#include "option/converter/gpd_feature_igblacksub.h"

#include "option/converter/OptionsConverterData.h"
#include "utils/Utils.h"
#include <nuvprn/log/InternalLog.h>

#include <cstring>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

void gpd_feature_igblacksub::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* value = data->feature("IGBlackSub");
    if (value == nullptr) {
        InternalLog::print(
            log::DEBUG,
            L"[RAWPROCESSOR] [OptionsConverter::updateBlackSubsStrategyOptions] [IGBlackSub: %hs]", "OFF");
        return;
    }
    if (std::strlen(value) != 6) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [OptionsConverter::updateBlackSubsStrategyOptions] [WARNING - "
                           L"IGBlackSub: Bad format - Option skipped]");
        return;
    }
    data->setBothFaces(K::BLACK_SUB, 1);
    data->setBothFaces(K::BLACK_SUB_R, utils::Utils::hexChar2ToByte(value[0], value[1]));
    data->setBothFaces(K::BLACK_SUB_G, utils::Utils::hexChar2ToByte(value[2], value[3]));
    data->setBothFaces(K::BLACK_SUB_B, utils::Utils::hexChar2ToByte(value[4], value[5]));
}

} // namespace nuvprn::processor::raw::option::converter
