#include "option/converter/gpd_feature_overlay_second_custom.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_overlay_second_custom::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard() || data->document()->getOption(K::PRINTING_MODE) == 30) {
        return;
    }
    data->registerFaceFiles({"IFOverlaySecondCustom", "IBOverlaySecondCustom"}, K::OVERLAY_SECOND_MANAGEMENT,
                            22, {8, 9});
}

} // namespace nuvprn::processor::raw::option::converter
