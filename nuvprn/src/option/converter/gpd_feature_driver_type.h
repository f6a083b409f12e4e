#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family only: PRINTER_MODEL 39, or the model group of DriverType (40 BRISCA or MENDO, 41
// TALMO, 42 PIMRARW, 43 KIVRA).
// Does nothing for null data.
class gpd_feature_driver_type
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
