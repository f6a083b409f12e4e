#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// One image-density command at each face head from IFImageDensity / IBImageDensity (four numbers).
// Does nothing for null data.
class gpd_feature_image_density
{
public:
    static void convert(OptionsConverterData* data);
    // Up to four numbers; answers their count.
    static int valueParser(const char* text, int* values);
};

} // namespace nuvprn::processor::raw::option::converter
