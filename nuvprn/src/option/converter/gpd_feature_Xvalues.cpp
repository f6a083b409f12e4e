/*
 * Reads the two-digit adjustment values of each face, with a separate feature name for front and
 * back. The colour pair is converted for every printer family; after that the family decides which
 * further rows apply. A shared helper walks the rows, so the branches differ only in their tables.
 */
#include "option/converter/gpd_feature_Xvalues.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

namespace {

// One adjustment: the front and back feature names and the key that both faces store it under.
struct Value
{
    const char* front;
    const char* back;
    K::Keys key;
};

// Writes every listed key on both faces, even when the feature is absent, so a listed key ends up
// with either the parsed number or 10. "VAL07" stores 7, and a missing feature stores 10.
void convertValues(OptionsConverterData* data, std::initializer_list<Value> values)
{
    for (const Value& value : values) {
        data->face(0)->setOption(value.key,
                                 OptionsConverterData::twoDigitValue(data->feature(value.front), 10));
        data->face(1)->setOption(value.key,
                                 OptionsConverterData::twoDigitValue(data->feature(value.back), 10));
    }
}

} // namespace

void gpd_feature_Xvalues::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    convertValues(data, {{"FColorContrast", "BColorContrast", K::COLOR_CONTRAST},
                         {"FColorBrightness", "BColorBrightness", K::COLOR_BRIGHTNESS}});
    // A family that is neither retransfer nor standard gets the colour pair alone, and its other
    // adjustment keys are left untouched.
    if (data->isRetransfer()) {
        convertValues(data, {{"FGammaFactor", "BGammaFactor", K::GAMMA_FACTOR}});
    } else if (data->isStandard()) {
        convertValues(data, {{"FMonochromeContrast", "BMonochromeContrast", K::MONO_CONTRAST},
                             {"FOverlayContrast", "BOverlayContrast", K::OVERLAY_CONTRAST},
                             {"FRwPrintingTemperature", "BRwPrintingTemperature", K::RW_PRINT_TEMPERATURE},
                             {"FRwErasingTemperature", "BRwErasingTemperature", K::RW_ERASE_TEMPERATURE},
                             {"FRwPrintingSpeed", "BRwPrintingSpeed", K::RW_PRINT_SPEED},
                             {"FRwErasingSpeed", "BRwErasingSpeed", K::RW_ERASE_SPEED},
                             {"FUvBrightness", "BUvBrightness", K::UV_BRIGHTNESS},
                             {"FUvContrast", "BUvContrast", K::UV_CONTRAST}});
    }
}

} // namespace nuvprn::processor::raw::option::converter
