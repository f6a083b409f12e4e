#include "option/converter/gpd_feature_send_print_status_disable_mode.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_send_print_status_disable_mode::convert(OptionsConverterData* data)
{
    if (data != nullptr) {
        data->document()->setOption(
            K::SEND_PRINT_STATUS_DISABLE,
            OptionsConverterData::matches(data->feature("IGSendPrintStatusDisableMode"), "ON") ? 1 : 0);
    }
}

} // namespace nuvprn::processor::raw::option::converter
