#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The magnetic encoding commands of Track1Data to Track3Data at the front face (standard family) or as
// Montaro data items (retransfer family), written with the cards that carry the job's tracks (the job's
// first card and its copies); a track text that its format cannot hold (too long, or with a character
// outside the format's) fails the conversion.
// Does nothing for null data.
class gpd_feature_trackXdata
{
public:
    static void convert(OptionsConverterData* data);
    // Capacity of each Montaro ISO and JIS item buffer.
    static constexpr unsigned kMontaroBufferSize = 4096;
    static void addNuvMagData(OptionsConverterData* data, const char* const* tracks);
    static void addMtarMagData(OptionsConverterData* data, const char* const* tracks);
};

} // namespace nuvprn::processor::raw::option::converter
