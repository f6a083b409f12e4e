#include "option/converter/gpd_feature_printing_mode.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_printing_mode::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* mode = data->feature("GPrintingMode");
    if (OptionsConverterData::matches(mode, "D2T2")) {
        data->document()->setOption(K::PRINTING_MODE, 29);
    } else if (OptionsConverterData::matches(mode, "RW_2IN1")) {
        data->document()->setOption(K::PRINTING_MODE, 30);
        data->setBothFaces(K::FACE_COLOR_MODE, 13);
        data->setBothFaces(K::HALFTONING, 18);
        data->document()->setOption(K::RIBBON_CODE, 1);
    }
}

} // namespace nuvprn::processor::raw::option::converter
