#include "option/converter/gpd_feature_mag_trackX_encoding.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_mag_trackX_encoding::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {"GMagT1Encoding", "GMagT2Encoding", "GMagT3Encoding"};
    static constexpr K::Keys kKeys[] = {K::MAG_T1_ENCODING, K::MAG_T2_ENCODING, K::MAG_T3_ENCODING};
    for (int track = 0; track < 3; ++track) {
        const char* value = data->feature(kFeatures[track]);
        if (value == nullptr) {
            data->document()->setOption(kKeys[track], 0);
            continue;
        }
        if (auto coding = OptionsConverterData::firstMatch(value, {{"ISO1", 1},
                                                                   {"ISO2", 2},
                                                                   {"ISO3", 3},
                                                                   {"SIPASS", 4},
                                                                   {"C2", 5},
                                                                   {"JIS2", 6},
                                                                   {"C4", 7},
                                                                   {"JIS1", 8},
                                                                   {"NONE", 0}})) {
            data->document()->setOption(kKeys[track], *coding);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
