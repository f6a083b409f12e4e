/*
 * Sets the covering mode, brightness and thickness of both faces in two passes: fixed defaults
 * first, then whatever the features validly override. The two numbers go through a strict digit
 * check, so a malformed text keeps the default and is not partly parsed.
 */
#include "option/converter/gpd_feature_covering_pixels.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

namespace {

// A text of digits only (an empty one gives 0); false for any other text.
bool digitsOnly(const char* text, int* value)
{
    // The empty text is let through explicitly because isDigits requires at least one digit. On
    // failure the caller's value is left alone.
    if (text == nullptr || (*text != '\0' && !OptionsConverterData::isDigits(text))) {
        return false;
    }
    *value = OptionsConverterData::decimalValue(text);
    return true;
}

} // namespace

void gpd_feature_covering_pixels::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    // Written before any feature is read, so each later step can simply skip an absent or invalid
    // value.
    data->setBothFaces(K::COVERING_PIXELS, 45);
    data->setBothFaces(K::COVERING_BRIGHTNESS, 100);
    data->setBothFaces(K::COVERING_THICKNESS, 8);
    if (auto pixels = OptionsConverterData::firstMatch(data->feature("IGCoveringPixels"),
                                                       {{"ADVCOVERING", 45}, {"STDCOVERING", 44}})) {
        data->setBothFaces(K::COVERING_PIXELS, *pixels);
    }
    int value = 0;
    if (digitsOnly(data->featureNoDefault("IGCoveringPixelsBrightness"), &value)) {
        // Only an upper bound is needed, since a sign fails the digit check: "250" stores 100,
        // "-5" keeps the default 100 and an empty setting stores 0.
        data->setBothFaces(K::COVERING_BRIGHTNESS, value > 100 ? 100 : value);
    }
    if (digitsOnly(data->featureNoDefault("IGCoveringPixelsThickness"), &value)) {
        // Has no cap like the brightness; a long number is limited only by the int range.
        data->setBothFaces(K::COVERING_THICKNESS, value);
    }
}

} // namespace nuvprn::processor::raw::option::converter
