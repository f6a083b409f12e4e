#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// SEND_SPOOLER_SESSION: 1 when IGSendSpoolerSession is absent or "ON", else 0.
// Does nothing for null data.
class gpd_feature_send_spooler_session
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
