#include "option/converter/gpd_feature_overlay_custom.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_overlay_custom::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard()) {
        return;
    }
    if (data->document()->getOption(K::PRINTING_MODE) == 30) {
        data->registerFaceFiles({"IFRwCustom", "IBRwCustom"}, K::OVERLAY_MANAGEMENT, 22, {4, 5});
    } else {
        data->registerFaceFiles({"IFOverlayCustom", "IBOverlayCustom"}, K::OVERLAY_MANAGEMENT, 22, {0, 1});
    }
}

} // namespace nuvprn::processor::raw::option::converter
