/*
 * Picks the one-letter card preloading mode for the document, with a different set of letters for
 * model group 43 than for the other models.
 */
#include "option/converter/gpd_feature_cardpreloading.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <optional>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_cardpreloading::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* value = data->feature("GCardPreloading");
    std::optional<int> mode;
    int fallback = 'D';
    if (data->model() == 43) {
        fallback = 'p';
        // Words match as prefixes and the first hit wins, so "CONTACTLESS" must stand before
        // "CONTACT"; the other way round it would match "CONTACT" and give 's' instead of 'c'.
        mode = OptionsConverterData::firstMatch(
            value,
            {{"OFF", 'd'}, {"PRINTING", 'p'}, {"MAGNETIC", 'm'}, {"CONTACTLESS", 'c'}, {"CONTACT", 's'}});
    } else {
        mode = OptionsConverterData::firstMatch(value, {{"ON", 'E'}});
    }
    // Always writes the key: an absent or unknown word gives 'p' for group 43 and 'D' for the
    // others, so "OFF" on another model also ends as 'D'.
    data->document()->setOption(K::CARD_PRELOADING, mode.value_or(fallback));
}

} // namespace nuvprn::processor::raw::option::converter
