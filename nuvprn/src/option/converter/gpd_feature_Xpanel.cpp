/*
 * Translates the management mode of four panel kinds from its feature word to a number, one table
 * row per panel, and stores it for both faces.
 */
#include "option/converter/gpd_feature_Xpanel.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_Xpanel::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    struct Panel
    {
        const char* feature;
        K::Keys key;
    };
    // Each row carries its own key, so rows can be added or reordered freely, unlike a list that
    // relies on consecutive enum values.
    static constexpr Panel kPanels[] = {{"GShortPanelManagement", K::SHORT_PANEL_MANAGEMENT},
                                        {"GColorPanelManagement", K::COLOR_PANEL_MANAGEMENT},
                                        {"GMonoPanelManagement", K::MONO_PANEL_MANAGEMENT},
                                        {"GOverlayPanelManagement", K::OVERLAY_PANEL_MANAGEMENT}};
    for (const Panel& panel : kPanels) {
        // Words match as prefixes. An absent feature or another word yields no value, and the key
        // then keeps what it had.
        if (auto value = OptionsConverterData::firstMatch(data->feature(panel.feature),
                                                          {{"AUTO", 3}, {"CUSTOM", 2}})) {
            data->setBothFaces(panel.key, *value);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
