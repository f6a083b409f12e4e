#include "option/converter/gpd_feature_monoreader_type.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_monoreader_type::convert(OptionsConverterData*) {}

} // namespace nuvprn::processor::raw::option::converter
