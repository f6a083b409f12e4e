#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// SEND_IQLA of the document and the faces from IGSendIQLA, IFSendIQLA and IBSendIQLA (a missing one
// counts as "OFF").
// Does nothing for null data.
class gpd_feature_send_iqla
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
