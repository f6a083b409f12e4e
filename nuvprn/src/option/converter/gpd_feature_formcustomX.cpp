#include "option/converter/gpd_feature_formcustomX.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_formcustomX::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* width = data->feature("IFormCustomWidth");
    const char* height = data->feature("IFormCustomHeight");
    auto inRange = [](const char* text) {
        const int value = OptionsConverterData::decimalValue(text);
        return text != nullptr && value >= 1 && value <= 32767;
    };
    for (int face = 0; face < 2; ++face) {
        IGDataOptions* options = data->face(face);
        if (options->getOption(K::CUSTOM_FORMAT) != 1) {
            continue;
        }
        if (inRange(width)) {
            options->setOption(K::CARD_WIDTH, OptionsConverterData::decimalValue(width));
        }
        if (inRange(height)) {
            options->setOption(K::CARD_HEIGHT, OptionsConverterData::decimalValue(height));
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
