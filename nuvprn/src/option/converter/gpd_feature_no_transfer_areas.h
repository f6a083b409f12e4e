#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The no-transfer area commands of IFNoTransferAreas / IBNoTransferAreas: Winh commands (standard
// family, ribbon codes 1004 and 1005) or the Montaro no-transfer item.
// Does nothing for null data.
class gpd_feature_no_transfer_areas
{
public:
    static void convert(OptionsConverterData* data);
    // Areas a face may have and numbers an area holds.
    static constexpr int kMaxAreas = 5;
    static constexpr int kMaxNumbers = 4;
    // Largest number of an area.
    static constexpr long kMaxValue = 999999;
    struct Area
    {
        int values[kMaxNumbers];
    };
    // Parses up to kMaxAreas areas of `text`; an area with more than
    // kMaxNumbers numbers or a number above kMaxValue is refused. Answers the
    // count stored.
    static int parseAreas(const char* text, Area* areas);
    static void addNoTransferAreas(OptionsConverterData* data, int face);
    static void MtarAddNoTransferAreas(OptionsConverterData* data, int face);
};

} // namespace nuvprn::processor::raw::option::converter
