#include "option/converter/gpd_feature_thresholdvalueX.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_thresholdvalueX::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    struct Level
    {
        const char* front;
        const char* back;
        K::Keys key;
        int minimum;
        int fallback;
    };
    static constexpr Level kLevels[] = {{"IFThresholdValue", "IBThresholdValue", K::THRESHOLD, 1, 128},
                                        {"IFBlackLevelValue", "IBBlackLevelValue", K::BLACK_LEVEL, 1, 249},
                                        {"IFDarkLevelValue", "IBDarkLevelValue", K::DARK_LEVEL, 0, 200}};
    for (const Level& level : kLevels) {
        for (int face = 0; face < 2; ++face) {
            const char* text = data->feature(face == 0 ? level.front : level.back);
            const int value = OptionsConverterData::decimalValue(text);
            data->face(face)->setOption(level.key,
                                        text != nullptr && value >= level.minimum ? value : level.fallback);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
