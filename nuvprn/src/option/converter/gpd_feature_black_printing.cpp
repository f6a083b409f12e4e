/*
 * Switches each face of a retransfer printer between two colour modes, and leaves other families
 * untouched.
 */
#include "option/converter/gpd_feature_black_printing.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_black_printing::convert(OptionsConverterData* data)
{
    if (data == nullptr || !data->isRetransfer()) {
        return;
    }
    static constexpr const char* kFeatures[] = {"FBlackPrinting", "BBlackPrinting"};
    for (int face = 0; face < 2; ++face) {
        // A missing feature counts as not "ON", so both faces are always written here: with only
        // the front "ON", the front gets 13 and the back 12.
        const bool black = OptionsConverterData::matches(data->feature(kFeatures[face]), "ON");
        data->face(face)->setOption(K::FACE_COLOR_MODE, black ? 13 : 12);
    }
}

} // namespace nuvprn::processor::raw::option::converter
