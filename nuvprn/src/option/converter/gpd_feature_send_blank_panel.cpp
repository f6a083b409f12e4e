#include "option/converter/gpd_feature_send_blank_panel.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_send_blank_panel::convert(OptionsConverterData* data)
{
    if (data != nullptr && OptionsConverterData::matches(data->feature("ISendBlankPanel"), "ON")) {
        data->setBothFaces(K::SEND_BLANK_PANEL, 1);
    }
}

} // namespace nuvprn::processor::raw::option::converter
