#include "option/converter/gpd_feature_send_iqla.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

void gpd_feature_send_iqla::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    struct Switch
    {
        const char* feature;
        const wchar_t* line;
    };
    static constexpr Switch kSwitches[] = {
        {"IGSendIQLA", L"[RAWPROCESSOR] [gpd_feature_send_iqla::convert] [Defaulting to GSendIqla: %hs]"},
        {"IFSendIQLA", L"[RAWPROCESSOR] [gpd_feature_send_iqla::convert] [Defaulting to FSendIqla: %hs]"},
        {"IBSendIQLA", L"[RAWPROCESSOR] [gpd_feature_send_iqla::convert] [Defaulting to BSendIqla: %hs]"}};
    const char* values[3];
    for (int i = 0; i < 3; ++i) {
        values[i] = data->feature(kSwitches[i].feature);
        if (values[i] == nullptr) {
            values[i] = "OFF";
            InternalLog::print(log::DEBUG, kSwitches[i].line, values[i]);
        }
    }
    InternalLog::print(
        log::DEBUG, L"[RAWPROCESSOR] [gpd_feature_send_iqla::convert] [IqlaOptions: G: %hs, R: %hs, V: %hs]",
        values[0], values[1], values[2]);
    const bool job = OptionsConverterData::matches(values[0], "ON");
    const bool front = OptionsConverterData::matches(values[1], "ON");
    const bool back = OptionsConverterData::matches(values[2], "ON");
    if (front || back) {
        data->document()->setOption(K::SEND_IQLA, 0);
        data->face(0)->setOption(K::SEND_IQLA, front ? 1 : 0);
        data->face(1)->setOption(K::SEND_IQLA, back ? 1 : 0);
    } else {
        data->document()->setOption(K::SEND_IQLA, job ? 1 : 0);
    }
}

} // namespace nuvprn::processor::raw::option::converter
