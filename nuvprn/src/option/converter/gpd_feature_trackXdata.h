#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The magnetic encoding commands of Track1Data to Track3Data at the front face (standard family) or as
// Montaro data items (retransfer family); track texts beyond the track's capacity fail the conversion.
// Does nothing for null data.
class gpd_feature_trackXdata
{
public:
    static void convert(OptionsConverterData* data);
    // Characters a track can hold (ISO/IEC 7811: 79, 40 and 107).
    static constexpr unsigned kTrackCapacity[3] = {79, 40, 107};
    // Capacity of each Montaro ISO and JIS item buffer.
    static constexpr unsigned kMontaroBufferSize = 4096;
    static void addNuvMagData(OptionsConverterData* data, const char* const* tracks);
    static void addMtarMagData(OptionsConverterData* data, const char* const* tracks);
};

} // namespace nuvprn::processor::raw::option::converter
