#include "option/converter/gpd_feature_send_spooler_session.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_send_spooler_session::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* value = data->feature("IGSendSpoolerSession");
    data->document()->setOption(K::SEND_SPOOLER_SESSION,
                                value == nullptr || OptionsConverterData::matches(value, "ON") ? 1 : 0);
}

} // namespace nuvprn::processor::raw::option::converter
