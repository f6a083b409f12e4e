/*
 * Hands over the custom black file of each face that was switched to bitmap black.
 */
#include "option/converter/gpd_feature_black_custom.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_black_custom::convert(OptionsConverterData* data)
{
    if (data != nullptr) {
        // Reads BLACK_MANAGEMENT back from the faces, so it must run after the converter that sets
        // it. The front file goes to resource 2, the back file to 3.
        data->registerFaceFiles({"IFBlackCustom", "IBBlackCustom"}, K::BLACK_MANAGEMENT, 16, {2, 3});
    }
}

} // namespace nuvprn::processor::raw::option::converter
