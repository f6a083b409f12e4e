#include "option/converter/gpd_feature_overlay_management.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_overlay_management::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard()) {
        return;
    }
    const bool rewrite = data->document()->getOption(K::PRINTING_MODE) == 30;
    static constexpr const char* kRewrite[] = {"FRwManagement", "BRwManagement"};
    static constexpr const char* kOverlay[] = {"FOverlayManagement", "BOverlayManagement"};
    for (int face = 0; face < 2; ++face) {
        const char* value = data->feature(rewrite ? kRewrite[face] : kOverlay[face]);
        const auto management =
            rewrite ? OptionsConverterData::firstMatch(value, {{"FULLREWRITE", 21}, {"BMPREWRITE", 22}})
                    : OptionsConverterData::firstMatch(value, {{"FULLVARNISH", 21}, {"BMPVARNISH", 22}});
        if (management) {
            data->face(face)->setOption(K::OVERLAY_MANAGEMENT, *management);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
