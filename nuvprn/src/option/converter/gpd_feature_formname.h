#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// CUSTOM_FORMAT, CARD_WIDTH and CARD_HEIGHT of both faces from the card format name (PaperSize, the
// page header's page size name, the default PaperSize).
// Does nothing for null data.
class gpd_feature_formname
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
