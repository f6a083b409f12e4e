#pragma once

#include <cstdint>
#include <string>

namespace nuvcore::slice {

// Reserves a printer for a client: the session number handed to the
// reservation and its time-out in seconds.
struct SlicesDevices_Mcl_ClaimObject
{
    std::string printerName;
    std::string clientId;
    std::int32_t session = 0;
    std::int32_t sessionTimeout = 0;
};

} // namespace nuvcore::slice
