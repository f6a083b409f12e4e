#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// BLACK_SUB and the substitution colour bytes of both faces from IGBlackSub (six hexadecimal digits).
// Does nothing for null data.
class gpd_feature_igblacksub
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
