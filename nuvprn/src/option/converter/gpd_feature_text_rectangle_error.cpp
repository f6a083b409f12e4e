#include "option/converter/gpd_feature_text_rectangle_error.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_text_rectangle_error::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* value = data->feature("IGTextRectErr");
    int error = 2;
    if (OptionsConverterData::isDigits(value) && OptionsConverterData::decimalValue(value) <= 20) {
        error = OptionsConverterData::decimalValue(value);
    }
    data->document()->setOption(K::TEXT_RECT_ERROR, error);
}

} // namespace nuvprn::processor::raw::option::converter
