/*
 * Copies nine numeric panel shift features into nine consecutive option keys, the same value for
 * both faces.
 */
#include "option/converter/gpd_feature_X_panel_shift.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_X_panel_shift::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    static constexpr const char* kFeatures[] = {
        "IShortPanelShift",     "IColorPanelShiftXS",   "IColorPanelShiftXE",
        "IMonoPanelShiftXS",    "IMonoPanelShiftXE",    "IOverlayPanelShiftXS",
        "IOverlayPanelShiftXE", "IOverlayPanelShiftYS", "IOverlayPanelShiftYE"};
    // The key is counted up in step with kFeatures, so the names must stay in the order of the
    // enum and the nine keys from SHORT_PANEL_SHIFT on must stay consecutive.
    unsigned key = K::SHORT_PANEL_SHIFT;
    for (const char* feature : kFeatures) {
        const char* value = data->feature(feature);
        // Only a feature with neither a setting nor a default gives 3; a text that is present but
        // has no digits gives 0, and "12" gives 12.
        data->setBothFaces(static_cast<K::Keys>(key++),
                           value != nullptr ? OptionsConverterData::decimalValue(value) : 3);
    }
}

} // namespace nuvprn::processor::raw::option::converter
