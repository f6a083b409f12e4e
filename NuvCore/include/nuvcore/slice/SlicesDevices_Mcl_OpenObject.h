#pragma once

#include <string>

namespace nuvcore::slice {

// Opens a printer I/O session for a client.
struct SlicesDevices_Mcl_OpenObject
{
    std::string printerName;
    std::string clientId;
};

} // namespace nuvcore::slice
