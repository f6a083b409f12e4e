#include "option/converter/gpd_feature_driver_type.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_driver_type::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isStandard()) {
        return;
    }
    data->document()->setOption(K::PRINTER_MODEL, 39);
    const auto group = OptionsConverterData::firstMatch(
        data->feature("DriverType"),
        {{"BRISCA", 40}, {"MENDO", 40}, {"TALMO", 41}, {"KIVRA", 43}, {"PIMRARW", 42}});
    if (group) {
        data->document()->setOption(K::PRINTER_MODEL, *group);
    }
}

} // namespace nuvprn::processor::raw::option::converter
