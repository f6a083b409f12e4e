#include "option/converter/gpd_feature_pipe_detection.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_pipe_detection::convert(OptionsConverterData* data)
{
    if (data != nullptr && OptionsConverterData::matches(data->feature("GPipeDetection"), "ON")) {
        data->document()->setOption(K::PIPE_DETECTION, 1);
    }
}

} // namespace nuvprn::processor::raw::option::converter
