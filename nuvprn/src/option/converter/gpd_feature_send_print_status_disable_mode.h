#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// SEND_PRINT_STATUS_DISABLE: 1 when IGSendPrintStatusDisableMode is "ON", else 0.
// Does nothing for null data.
class gpd_feature_send_print_status_disable_mode
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
